#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BallBody;

// Who is near the ball: every tenth frame the team-mates and the opponents (the playing wall among
// them) sorted by their distance to where the ball will be in half a second, the nearest distances,
// the most forward players and whether everybody stands ahead of the ball. The referee and the AI
// read it; switched off in a replay.
class KickPlayersStatus : public engine::Component {
public:
    static constexpr float NOBODY = 10000;   // the nearest distance when there is nobody to measure
    static constexpr int EVERY_FRAMES = 10;  // frames between two sorts
    static constexpr float FORECAST = 0.5f;  // seconds ahead

    static KickPlayersStatus* instance() { return _instance.get(); }

    engine::Ref<engine::GameObject> ball;
    engine::Ref<BallBody> ballRig;
    engine::Ref<engine::Transform> ballTrans;
    std::vector<engine::Ref<engine::Transform>> teamMatesAndBall;
    std::vector<engine::Ref<engine::Transform>> teamMates;  // nearest first
    std::vector<engine::Ref<engine::Transform>> enemeys;    // nearest first
    int frame = 0;
    bool allTeamMatesInfrontOfBall = false;
    bool allEnemeysInfrontOfBall = false;
    engine::Ref<engine::GameObject> mostForwardPlayer;
    engine::Ref<engine::GameObject> mostForwardFriend;
    float nearestTeamMateDis = NOBODY;  // horizontal, from the forecast ball position
    float nearestEnemeyDis = NOBODY;

    // The lists again from the session; after the set-up has placed the players, and after a revive.
    void init();
    // The player's place in the sorted list, 0 for the nearest to the forecast ball; -1 when not in it.
    int getNearBallEnemeyOrder(const engine::GameObject* player) const;
    int getNearBallFriendOrder(const engine::GameObject* player) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void sortAndCheck();
    void sort();
    void checkInFront();

    static inline engine::Ref<KickPlayersStatus> _instance;
};
