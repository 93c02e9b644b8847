#pragma once
#include "core/KickSceneInit.h"
#include "engine/core/Ref.h"

class PutKickScenePlayers;

// The kick scene's builder at work: when the scene starts it turns the kick's level data into the kick.
// It enables the one gameplay camera of the kick's kind, lets it place the ball, has the players placed,
// and adds the kick to the match in progress. A revive builds the same kick again in place. Switched off
// in a replay, which rebuilds its scene from the recording.
class KickSceneSetUp : public KickSceneInit {
public:
    engine::Ref<PutKickScenePlayers> putPlayer;

    void init() override;
    // After a revive: the players go, the same kick is built again.
    void reBuild() override;

    void start() override;

private:
    void enableCamera(CamType type);
};
