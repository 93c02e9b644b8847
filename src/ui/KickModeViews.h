#pragma once
#include "engine/core/Event.h"
#include "ui/StandInView.h"

// The head-up displays of the dart, coin and training kicks. Stand-ins until their layouts exist: each
// shows its run's points and chances, following the run's change handler.
class DartKickUI : public StandInView {
public:
    static DartKickUI* create();
    void refresh();
    void start() override;
    void onDestroy() override;

private:
    engine::Event<>::Token _token = 0;
};

class CoinKickUI : public StandInView {
public:
    static CoinKickUI* create();
    void refresh();
    void start() override;
    void onDestroy() override;

private:
    engine::Event<>::Token _token = 0;
};

class TrainingKickUI : public StandInView {
public:
    static TrainingKickUI* create();
    void refresh();
    void start() override;
    void onDestroy() override;

private:
    engine::Event<>::Token _token = 0;
};
