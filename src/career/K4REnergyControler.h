#pragma once
#include "core/GameConfig.h"
#include "engine/core/Event.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Routine.h"

// Energy: one point per career match or training level, refilled one point per 300 seconds of device
// time up to 12 (20 with the talent MORE_ENERGY), nothing spent during a bought day of unlimited energy.
// The rules read the current career and the device clock (GMTTimer::nowLocalSeconds, UTC seconds); the
// component made by the hub ticks the refill once a second and ends an unlimited period that ran out.
class K4REnergyControler : public engine::PersistentSingleton<K4REnergyControler> {
public:
    static constexpr const char* OBJECT_NAME = "K4REnergyControler";
    static constexpr int energyRecoverTime() { return GameConfig::ENERGY_RECOVER_SECONDS; }
    static constexpr int unlimitedDuration() { return GameConfig::NO_ENERGY_LIMIT_TIME; }

    static void init() { create(OBJECT_NAME); }
    static void destroy() { destroyInstance(); }

    // 20 when the live controller has the extra-energy talent, else 12.
    static int TOTAL_ENERGY();
    static int currentEnergy();
    // Adds num (negative to take) within 0 and TOTAL_ENERGY; fires onEnergyChange.
    static void addEnergy(int num, bool saveNow);
    // Spends one point; true without spending while unlimited, false at 0. Spending from a full bar
    // starts the refill clock.
    static bool costAEnergy(bool saveNow);
    // The part of the refilling point already run, 0 to 1 (1 when full).
    static float getProgress();
    static int getLeftTime();
    // Seconds until the bar is full.
    static int getTotalLeftTime();
    static bool haveUnlimitedEnergy();
    // Starts (true) or ends an unlimited period; either way the bar is filled and the career saved.
    static void setUnlimitedEnergy(bool value);
    static int getLeftUnlimitedEnergyTime();
    // One refill tick at the device clock's now; false without a career.
    static bool tick();

    bool haveExtraEnergy = false;

    void start() override;
    void onDestroy() override;

private:
    engine::Routine refill();
    void onTalentObtained(int id);

    engine::Event<int>::Token talentToken_ = 0;
};
