/*
 * Settles a finished training kick after a short delay: a goal is booked at once, while a miss
 * first looks for a rewind and is booked when none is taken. A booked kick goes to handle(), which
 * plays the next chance or closes the run. The tally lives in the shared K4RTraningMatch, because
 * a rewound kick ends in a new handler and nothing kept in this one would reach it.
 */
#include "kick/HandleEndOfTraining.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RSideModeRuns.h"
#include "career/K4RTrainingManager.h"
#include "career/TalentsUtil.h"
#include "core/KickSession.h"
#include "engine/core/Ref.h"
#include "meta/ADManager.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "meta/ISManager.h"
#include "meta/UAManager.h"
#include "services/AM.h"
#include "ui/match/ExpAddView.h"
#include "ui/match/ReviveCDView.h"
#include "ui/match/ReviveCDViewForTraining.h"

namespace {

// One loaded ad from one of the three sources is enough; a source without an instance counts as
// not loaded.
bool anyRewardedAdLoaded() {
    const ADManager* admob = ADManager::instance();
    const ISManager* mediation = ISManager::instance();
    const UAManager* video = UAManager::instance();
    return (admob && admob->isRewardADLoaded()) || (mediation && mediation->isRewardADLoaded()) ||
           (video && video->isRewardADLoaded());
}

bool rewindRunning() {
    const KickSession* session = KickSession::instance();
    return session && session->isPlayingBack;
}

}  // namespace

HandleEndOfTraining* HandleEndOfTraining::create() {
    return make<HandleEndOfTraining>("HandleEndOfTraining");
}

void HandleEndOfTraining::start() {
    invoke(
        "end", [this] { kickWon() ? onWin() : onLose(); }, HANDLE_DELAY);
}

void HandleEndOfTraining::onWin() {
    if (K4RTraningMatch* run = K4RTraningMatch::instance()) {
        // goalArr gets one entry for each settled chance and goals counts the true ones, so both
        // change together.
        run->goalArr.push_back(true);
        run->goals += 1;
    }
    handle();
}

void HandleEndOfTraining::onLose() {
    K4RTraningMatch* run = K4RTraningMatch::instance();
    if (!run) {
        handle();
        return;
    }
    // The entry is keyed by the chance count at the moment of the miss. A first miss at count 1
    // stores key 1 and rewinds; a second miss at the same count finds it and goes on to the ad
    // offer or the booking.
    if (!run->rewindDicByTalents.contains(run->usedChances) &&
        TalentsUtil::isObtained(TalentsID::BETTER_TRAINING)) {
        run->rewindDicByTalents[run->usedChances] = true;
        if (!rewindRunning()) {
            rewindAndGo();
            return;
        }
    }
    // The offer needs level 11 or higher, no ad rewind noted in this run yet and an ad ready to
    // show, so the player is not asked for one that cannot play.
    if (run->level >= AD_REVIVE_FROM_LEVEL && run->rewindDicByAds.empty() && anyRewardedAdLoaded()) {
        engine::Ref<HandleEndOfTraining> self(this);
        ReviveCDViewForTraining::create([self](bool revive) {
            if (!self) return;
            if (revive)
                self->rewindAndGo();
            else
                self->miss();
        });
        return;
    }
    miss();
}

// The revived kick gets a handler of its own when it ends.
void HandleEndOfTraining::rewindAndGo() {
    rewind();
    destroySelf();
}

void HandleEndOfTraining::miss() {
    // Pushed only here, after the rewinds are ruled out, so a rewound miss leaves no entry in
    // goalArr.
    if (K4RTraningMatch* run = K4RTraningMatch::instance()) run->goalArr.push_back(false);
    handle();
}

void HandleEndOfTraining::handle() {
    guarded([this] {
        K4RTraningMatch* run = K4RTraningMatch::instance();
        // True means another chance is on its way, so nothing of the run is booked yet.
        if (playNextChance(run)) return;
        if (K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData()) {
            // Written before updateTraning(), whose save then includes the round and the training
            // count.
            career->lastTrainRound = career->playedTotalLeagueMatchs;
            career->trainNum += 1;
        }
        int stars = 0;
        if (run) {
            // The training manager saves the career.
            stars = K4RTrainingManager::updateTraning(run->level, run->goals);
            run->addedStar = stars;
        }
        AM::instance().logEvent("training_done", run ? run->goals : 0);
        // From here on the lambda uses only the local star count, not the handler.
        destroySelf();
        ExpAddView::create(true);
        if (stars > 0) {
            if (GPlay* games = GPlay::instance()) games->unlockAchivement(Achievements::FIRST_TRAIN);
        }
    });
}
