#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// What the mini-games' displays over the pitch share: they follow their run's changes from start to
// destruction, and hide while the player chooses the touch point on the magnified ball.
class MiniGameKickUI : public engine::Component {
public:
    void start() override;
    void onDestroy() override;

protected:
    virtual engine::Event<>* runChanged() const = 0;
    virtual void onRunChanged() = 0;

private:
    void showCanvas(bool on);
    engine::Event<>::Token _runToken = 0;
    engine::Event<>::Token _touchStart = 0;
    engine::Event<>::Token _touchEnd = 0;
    bool _listening = false;
};

// Points and chances of a coin-kick or dart-kick run.
class PointsKickUI : public MiniGameKickUI {
public:
    static constexpr float PULSE = 1.5f;

    engine::Ref<engine::Text> pointsTxt;
    engine::Ref<engine::Text> chancesTxt;
    int _usedChances = 0;

    void start() override;

protected:
    struct Run {
        int points = 0, totalChances = 0, usedChances = 0;
    };
    virtual Run run() const = 0;
    // The chances shown at the start of a kick.
    virtual int chancesAtStart(const Run& r) const = 0;
    virtual bool alwaysPulse() const = 0;
    void onRunChanged() override;

private:
    void pulse();
};

class CoinKickUI : public PointsKickUI {
public:
    static constexpr const char* LAYOUT = "ui/league/CoinKickUI";
    static CoinKickUI* create();

protected:
    engine::Event<>* runChanged() const override;
    Run run() const override;
    int chancesAtStart(const Run& r) const override;
    bool alwaysPulse() const override { return false; }
};

class DartKickUI : public PointsKickUI {
public:
    static constexpr const char* LAYOUT = "ui/league/DartKickUI";
    static DartKickUI* create();

protected:
    engine::Event<>* runChanged() const override;
    Run run() const override;
    int chancesAtStart(const Run& r) const override { return r.totalChances - r.usedChances; }
    bool alwaysPulse() const override { return true; }
};

// One dot per chance of a training run, green for a goal, red for a miss; the dot of the kick in play
// marks its result as soon as the kick is decided.
class TrainingKickUI : public MiniGameKickUI {
public:
    static constexpr const char* LAYOUT = "ui/league/TrainingKickUI";
    static constexpr float MARK_SECONDS = 0.5f;
    static constexpr float MARK_SCALE = 3;

    std::vector<engine::Ref<engine::Image>> dots;
    bool haveTalent = false;

    static TrainingKickUI* create();
    void refreshView();

    void start() override;
    void update() override;

protected:
    engine::Event<>* runChanged() const override;
    void onRunChanged() override { refreshView(); }

private:
    // The pending marker of the dot goes on towards scale 3 and alpha 0, as a half-second tween started
    // again from where it is would in this frame, without making one.
    void mark(engine::Image& dot, bool goal, float dt) const;
};
