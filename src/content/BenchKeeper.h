#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AniControler;

// A developer stand-in for the keeper's AI: at regular times he dives through a save's fly, drop, ground
// and get-up states, to his left and (mirrored) to his right in turn, carried as the keeper code carries
// him, then stands again.
class BenchKeeper : public engine::Component {
public:
    float firstDiveAt = 0;  // seconds after the scene starts
    float diveEvery = 3.0f;

    int dives() const { return _dives; }
    bool diving() const { return _stage >= 0; }

    void start() override;
    void update() override;

private:
    void dive();
    void enterStage(int stage);
    void stand();

    engine::Ref<AniControler> _ani;
    engine::Ref<engine::Transform> _model;
    std::string _state;
    int _stage = -1;  // -1 standing
    int _dives = 0;
    bool _mirrored = false;
    float _stageStart = 0;
    float _nextDive = 0;
};
