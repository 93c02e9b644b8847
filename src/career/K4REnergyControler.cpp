/*
 * Keeps energy as a balance and timestamps in the career record, so the static rules work out
 * refill and unlimited time from the clock. The component adds the talent flag that raises the
 * limit and a routine that calls tick() about once a second. Because tick() pays by elapsed time,
 * a long gap between ticks is made up in one go. Changes to the balance fire onEnergyChange when a
 * session exists.
 */
#include "career/K4REnergyControler.h"

#include <algorithm>
#include <cmath>

#include "career/CareerRecord.h"
#include "career/GMTTimer.h"
#include "career/K4RGlobalSession.h"
#include "career/TalentsUtil.h"
#include "career/WalletMath.h"

namespace {

double now() {
    return GMTTimer::nowLocalSeconds();
}

void energyChanged() {
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onEnergyChange.invoke();
}

}  // namespace

int K4REnergyControler::TOTAL_ENERGY() {
    // With no live controller the talent is not seen and the basic limit applies.
    const K4REnergyControler* live = instance();
    return live && live->haveExtraEnergy ? GameConfig::TOTAL_ENERGY + GameConfig::TALENT_PLUS_ENERGY
                                         : GameConfig::TOTAL_ENERGY;
}

int K4REnergyControler::currentEnergy() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? record->energy : 0;
}

void K4REnergyControler::addEnergy(int num, bool saveNow) {
    K4RGlobalStatusVO* record = requireCareer("addEnergy");
    if (!record) return;
    record->energy = addClamped(record->energy, num, 0, TOTAL_ENERGY());
    saveCareerIf(saveNow);
    energyChanged();
}

bool K4REnergyControler::costAEnergy(bool saveNow) {
    K4RGlobalStatusVO* record = requireCareer("costAEnergy");
    if (!record) return false;
    // Tested before the balance, so an unlimited period allows play even at 0 energy.
    if (haveUnlimitedEnergy()) return true;
    if (record->energy <= 0) return false;
    // The clock starts only when leaving a full bar, hence the test before the subtraction. Below
    // full it is already running, and restarting it would throw away the progress made.
    if (record->energy >= TOTAL_ENERGY()) record->energyBeginTime = now();
    record->energy -= 1;
    saveCareerIf(saveNow);
    energyChanged();
    return true;
}

float K4REnergyControler::getProgress() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record || record->energy >= TOTAL_ENERGY()) return 1;
    const double e = now() - record->energyBeginTime;
    // Takes off the whole periods already run: 450 seconds at 300 per point leaves 150, a progress
    // of 0.5.
    const double period = energyRecoverTime();
    // Cut toward zero: a device clock set back shows nothing run yet, not most of a point.
    return static_cast<float>(std::clamp((e - period * std::trunc(e / period)) / period, 0.0, 1.0));
}

int K4REnergyControler::getLeftTime() {
    return energyRecoverTime() - static_cast<int>(getProgress() * energyRecoverTime());
}

int K4REnergyControler::getTotalLeftTime() {
    const int run = static_cast<int>(getProgress() * energyRecoverTime());
    const int energy = currentEnergy();
    // A full bar reports progress 1, so this gives 0, where the formula below would give minus one
    // period. For 10 of 12 points with half a period run, that formula gives 2 * 300 - 150 = 450.
    if (energy >= TOTAL_ENERGY() - 1) return energyRecoverTime() - run;
    return (TOTAL_ENERGY() - energy) * energyRecoverTime() - run;
}

// Runs on the device clock alone: a bought day holds whether or not the server time has come.
bool K4REnergyControler::haveUnlimitedEnergy() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record && record->unlimitedEnergyTime > 0 &&
           now() - record->unlimitedEnergyTime < unlimitedDuration();
}

void K4REnergyControler::setUnlimitedEnergy(bool value) {
    K4RGlobalStatusVO* record = requireCareer("setUnlimitedEnergy");
    if (!record) return;
    // 0 marks that no period is running, which is what the checks for > 0 test.
    record->unlimitedEnergyTime = value ? now() : 0;
    // Adding the whole limit fills the bar from any balance, since addEnergy() clamps the sum.
    addEnergy(TOTAL_ENERGY(), true);
    K4RGlobalCookie::saveCurrentLeague();
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onUnlimitedEnergyChange.invoke();
}

int K4REnergyControler::getLeftUnlimitedEnergyTime() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return 0;
    // Meaningful only while haveUnlimitedEnergy() holds; past the end of the period the result
    // turns negative.
    return static_cast<int>(unlimitedDuration() - (now() - record->unlimitedEnergyTime));
}

bool K4REnergyControler::tick() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return false;
    const double t = now();
    const double elapsed = t - record->energyBeginTime;
    if (record->energy < TOTAL_ENERGY() && elapsed >= energyRecoverTime()) {
        // The seconds past the last whole point are dropped: the next point counts from now.
        record->energyBeginTime = t;
        // 700 seconds at 300 per point give 2 points. The cap keeps the conversion to int in range
        // for a huge elapsed time, and addEnergy() then clamps to the limit.
        const double points = std::min(std::floor(elapsed / energyRecoverTime()), 1e9);
        addEnergy(static_cast<int>(points), false);
    }
    if (record->unlimitedEnergyTime > 0 && t - record->unlimitedEnergyTime >= unlimitedDuration())
        setUnlimitedEnergy(false);
    // True means only that a career exists, whether or not a point was added; false ends the loop
    // in refill().
    return true;
}

void K4REnergyControler::start() {
    // A duplicate must not subscribe or start a second refill routine.
    if (isDuplicate() || instance() != this) return;
    // Read before the routine starts, so the first tick already works with the right limit.
    haveExtraEnergy = TalentsUtil::isObtained(TalentsID::MORE_ENERGY);
    if (K4RGlobalSession* session = K4RGlobalSession::instance()) {
        engine::Ref<K4REnergyControler> self(this);
        talentToken_ = session->onTalentObtained.add([self](int id) {
            if (K4REnergyControler* live = self.get()) live->onTalentObtained(id);
        });
    }
    startRoutine(refill());
}

void K4REnergyControler::onDestroy() {
    if (talentToken_ != 0 && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onTalentObtained.remove(talentToken_);
    // 0 means not subscribed, so a repeated call does not remove the handler again.
    talentToken_ = 0;
    PersistentSingleton::onDestroy();
}

void K4REnergyControler::onTalentObtained(int id) {
    if (id != static_cast<int>(TalentsID::MORE_ENERGY)) return;
    // Must be set before the points are added: a full bar of 12 can then grow to 20, while under
    // the old limit the clamp would discard them.
    haveExtraEnergy = true;
    // Saved at once: the hub reads the career from its file again and would lose the points.
    addEnergy(GameConfig::TALENT_PLUS_ENERGY, true);
}

engine::Routine K4REnergyControler::refill() {
    // Real seconds: the refill runs on the device clock whatever the game's time scale.
    co_await engine::realSeconds(0.03f);
    // The loop ends for good at the first tick without a current career; start() is what launches
    // it.
    while (tick())
        co_await engine::realSeconds(1);
}
