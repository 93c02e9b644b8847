/*
 * Plays a save in stages, over and over: update() waits for the next dive time, dive() settles the
 * side, and each clip's end callback leads enterStage() to the next stage or, after the last, to
 * stand(). While a stage runs, update() poses the model from StateCycler by the time since that
 * stage began, so _state and _stageStart change together.
 */
#include "content/BenchKeeper.h"

#include <array>

#include "content/StateCycler.h"
#include "core/AniControler.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr std::array<const char*, 2> kSaves = {"SaveMiddle", "SaveHigh"};
constexpr std::array<const char*, 4> kStages = {"Fly", "Drop", "HitGround", "GetUp"};

}  // namespace

void BenchKeeper::start() {
    _ani = getComponent<AniControler>();
    if (!_ani || !_ani->animator()) {
        setEnabled(false);
        return;
    }
    _model = _ani->animator()->transform();
    _nextDive = firstDiveAt;
}

void BenchKeeper::update() {
    float now = engine::Time::time();
    if (_stage < 0) {
        if (now >= _nextDive) dive();
        return;
    }
    StateCycler::Attitude a = StateCycler::attitude(_state, now - _stageStart);
    // The mirrored model's own axes are mirrored too: its carry goes the other way.
    float side = _mirrored ? -1.0f : 1.0f;
    _model->setLocalRotation(Quaternion::Euler({-a.pitch, 0, a.roll * side}));
    _model->setLocalPosition({a.offset.x * side, a.offset.y, a.offset.z});
}

void BenchKeeper::dive() {
    // Counts on from the planned time, not from now: a dive that outlasts diveEvery is followed by
    // the next on the first update after standing.
    _nextDive += diveEvery;
    _mirrored = _dives % 2 == 1;
    ++_dives;
    _model->setLocalScale({_mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    enterStage(0);
}

void BenchKeeper::enterStage(int stage) {
    _stage = stage;
    _stageStart = engine::Time::time();
    // The count has already gone up: the first dive is unmirrored and starts with SaveHighFly, the
    // second mirrored with SaveMiddleFly.
    _state = std::string(kSaves[static_cast<std::size_t>(_dives) % kSaves.size()]) +
             kStages[static_cast<std::size_t>(stage)];
    engine::Ref<BenchKeeper> self(this);
    auto done = [self, stage] {
        if (!self) return;
        if (stage + 1 < static_cast<int>(kStages.size()))
            self->enterStage(stage + 1);
        else
            self->stand();
    };
    if (stage == 0)
        _ani->crossFade(_state, 0.1f, done);
    else
        _ani->play(_state, done);
}

void BenchKeeper::stand() {
    _stage = -1;
    _model->setLocalScale(Vector3::one);
    _model->setLocalRotation(Quaternion::identity);
    _model->setLocalPosition(Vector3::zero);
    _ani->crossFade("StandOrRun", 0.2f);
}
