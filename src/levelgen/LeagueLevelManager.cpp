/*
 * Produces the data for the next league kick, either a scripted one early in a career or a random
 * one. A random kick is made in a fixed order: its kind is drawn and capped, the camera is taken
 * from a rotation, and the set-up for that kind then fills in ball, players, keeper distance and
 * shot type. Set-ups read the camera and some replace it, so it must be chosen first. The result
 * is kept in one shared slot, which the next generated kick overwrites, so earlier pointers then
 * see the new kick.
 */
#include "levelgen/LeagueLevelManager.h"

#include <algorithm>
#include <cstdlib>

#include "career/BuffUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "core/KickSession.h"
#include "engine/core/Log.h"
#include "levelgen/DifficultyUtil.h"
#include "levelgen/KickCaps.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelRandom.h"
#include "levelgen/PlayerPosFor1v1.h"
#include "levelgen/PlayerPosFor1v1Pass.h"
#include "levelgen/PlayerPosForChipShot.h"
#include "levelgen/PlayerPosForCornor.h"
#include "levelgen/PlayerPosForNormal.h"
#include "levelgen/PlayerPosForPass.h"
#include "levelgen/PlayerPosForSidePass.h"

namespace {

// PASS, FREEKICKCOP and DRIBBLE are not in the list, so generate meets them only as a forced kind.
const std::vector<KickType> ALL_KINDS = {KickType::NORMAL,   KickType::CHIPSHOT,     KickType::SIDEPASS,
                                         KickType::ONEONONE, KickType::ONEONONEPASS, KickType::CORNOR,
                                         KickType::FREEKICK, KickType::SIDELINE,     KickType::PENALTY};

// A keeper distance drawn as the set-ups give it: a value between lo and hi, scaled and offset.
float keeperDistance(float lo, float hi, float offset = 0.625f) {
    // The range 0 to 3 with the default offset gives distances from 0.625 to 4.375.
    return randomBetween(lo, hi) * 1.25f + offset;
}

// Gathers the match's counts and the career flags into plain values, so that capKickType needs no
// access to either.
KickCapInputs capInputs(const K4RLeagueMatch& match) {
    KickCapInputs in;
    in.chipShotNum = match.chipShotNum();
    in.freeKickNum = match.freeKickNum();
    in.cornorNum = match.cornorNum();
    in.oneOnOneNum = match.oneOnOneNum();
    in.oneOnOnePassNum = match.oneOnOnePassNum();
    in.penaltyNum = match.penaltyNum();
    in.sideLineNum = match.sideLineNum();
    in.sidePassNum = match.sidePassNum();
    in.totalRounds = match.totalRounds;
    in.isForBeginer = DifficultyUtil::isForBeginer();
    in.isFirst10Matchs = DifficultyUtil::isFirst10Matchs();
    in.isFirst3Matchs = DifficultyUtil::isFirstNMatchs(3);
    return in;
}

}  // namespace

void LeagueLevelManager::resetStatics() {
    data.reset();
    lastCamTypeDex = 0;
    kickTypes.clear();
}

// Returns the kept kick if there is one, so asking again does not draw again. The scripted kick is
// tried first, and an empty result leaves the slot empty for generate to fill.
KickLevelData* LeagueLevelManager::getData() {
    if (data) return &*data;
    LevelDataCondition condition;
    data = scriptedOpeningKick();
    if (!data) generate(condition);
    return &*data;
}

// Always makes a new kick, skipping both the kept one and the script. The condition is passed by
// reference, so the caller can read the drawn kind back from it.
KickLevelData* LeagueLevelManager::getData(LevelDataCondition& condition) {
    generate(condition);
    return &*data;
}

std::optional<KickLevelData> LeagueLevelManager::scriptedOpeningKick() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // Scripts apply only in league mode, in season 0 and up to round 3.
    if (KickSession::mode != KickGameMode::LEAGUE || !career || career->season != 0 || career->round > 3)
        return {};
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!match) {
        engine::Log::error("opening kick without a match in progress");
        return {};
    }
    if (match->usedChances() > 3) return {};
    // Four scripted kicks per round, numbered on from the round before: round 1 with no chance
    // used gives 1, round 2 with none used gives 5, and round 3 with three used gives 12.
    const int level = match->usedChances() + 4 * career->round - 3;
    const KickLevelData* scripted = LevelConfProxy::instance().getDataByLevel(level);
    if (!scripted) return {};
    // Returns a copy, so later changes to the kick leave the level table as it was.
    return *scripted;
}

KickType LeagueLevelManager::drawKickType(LevelDataCondition& condition) {
    kickTypes = ALL_KINDS;
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!condition.forceUseThisKickType) {
        // Narrows the list to NORMAL in some draws, which makes it far more frequent than the
        // other kinds. NORMAL is also in the full list, and every capped kind falls back to it.
        if (randomBelow(0.4f)) kickTypes = {KickType::NORMAL};
        condition.kickType = randomEntry(kickTypes);
        // The caps need a match to count from; without one the draw stands.
        if (match) condition.kickType = capKickType(condition.kickType, capInputs(*match));
    }
    // The penalty item makes the last chance a penalty, forced kind or caps notwithstanding.
    if (BuffUtil::isPenalty() && match && match->winData.totalChances == match->usedChances() + 1)
        return KickType::PENALTY;
    // The penalty returned above is not written to the condition, which then still holds the drawn
    // or forced kind.
    return condition.kickType;
}

// Takes the next camera of the rotation and moves the index on, wrapping at the end. The index
// advances for every generated kick, even when a set-up such as the penalty later replaces the
// camera.
void LeagueLevelManager::chooseCamera(KickLevelData& d) {
    d.camType = camTypes[static_cast<std::size_t>(lastCamTypeDex)];
    // Above difficulty 1 a side camera sometimes turns into its pass version; set-ups that test
    // for LEFT_SIDE or RIGHT_SIDE then no longer match it.
    if (DifficultyUtil::matchDifficulty() > 1) {
        if (d.camType == CamType::LEFT_SIDE && randomBelow(0.3f)) d.camType = CamType::LEFT_SIDE_PASS;
        if (d.camType == CamType::RIGHT_SIDE && randomBelow(0.3f)) d.camType = CamType::RIGHT_SIDE_PASS;
    }
    lastCamTypeDex = (lastCamTypeDex + 1) % static_cast<int>(camTypes.size());
    d.forwardCamType = forwardCamTypes[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    // The forward camera never films from the left, and from the right only now and then.
    if (d.camType == CamType::FORWARD)
        d.forwardCamType = randomWhole(0, 6) == 2 ? ForwardCamType::RIGHT : ForwardCamType::MIDDLE;
}

void LeagueLevelManager::generate(LevelDataCondition& condition) {
    KickLevelData d;
    d.kickType = drawKickType(condition);
    chooseCamera(d);
    d.haveKeeper = true;
    // A side pass keeps the default of this flag.
    if (d.kickType != KickType::SIDEPASS) d.useRandomSideCam = randomBelow(0.85f);
    // Must follow the choice of kind and camera, since the set-up is picked by the one and reads
    // the other.
    runSetUp(d);
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    d.groundID = match ? match->ground : randomWhole(1, 4);
    data = std::move(d);
}

void LeagueLevelManager::runSetUp(KickLevelData& d) {
    switch (d.kickType) {
        case KickType::NORMAL:
            setDataForNormal(d);
            break;
        case KickType::CORNOR:
            setDataForConorOrSideLine(d, true);
            break;
        case KickType::SIDELINE:
            setDataForConorOrSideLine(d, false);
            break;
        case KickType::FREEKICK:
            setDataForFreeKick(d);
            break;
        case KickType::PENALTY:
            setDataForPenalty(d);
            break;
        case KickType::PASS:
            setDataForPass(d);
            break;
        case KickType::FREEKICKCOP:
            setDataForFreeKickCop(d);
            break;
        case KickType::SIDEPASS:
            setDataForSidePass(d);
            break;
        case KickType::ONEONONE:
            setDataForOneOnOne(d);
            break;
        case KickType::ONEONONEPASS:
            setDataForOneOnOnePass(d);
            break;
        case KickType::CHIPSHOT:
            setDataForChipShot(d);
            break;
        case KickType::DRIBBLE:
            break;
    }
}

void LeagueLevelManager::setDataForNormal(KickLevelData& d) {
    d.keeperDis = keeperDistance(0, 3);
    const float mateChance = BuffUtil::addTeammate() ? 0.45f : 0.32f;
    int friends = engine::Random::value() <= mateChance ? 1 : 0;
    // The first normal kick of every match has its team-mate.
    if (K4RLeagueMatch* match = K4RLeagueMatch::instance(); match && !match->haveAddedTeammate) {
        // The flag lives on the match, so this holds once per match and overrules the random draw
        // above.
        match->haveAddedTeammate = true;
        friends = 1;
    }
    int defenders = DifficultyUtil::getShootDefenderNum();
    // Without a team-mate there are at most 3 or 4 defenders, and fewer if the difficulty asks for
    // fewer.
    if (friends == 0) defenders = std::min(randomWhole(3, 4), defenders);
    std::vector<ShootType> shootTypes = shootTypesNoFreeKick;
    if (friends == 0) shootTypes.push_back(ShootType::RUN_TO_BALL_TO_SHOOT);
    d.shootType = randomEntry(shootTypes);
    // The constructor does the work on d, so the object itself is not used afterwards. The larger
    // of the two numbers is passed, so defenders are never fewer than team-mates.
    [[maybe_unused]] const PlayerPosForNormal formation{friends, std::max(friends, defenders), d};
    d.canHaveBullEye = true;
}

// Uses no formation: the ball position is drawn here directly. During the first 25 matches its
// depth stops at 0.57 instead of 0.8.
void LeagueLevelManager::setDataForFreeKick(KickLevelData& d) {
    const float zMin = d.camType == CamType::FORWARD ? 0.475f : 0.45f;
    const float zMax = DifficultyUtil::isFirstNMatchs(25) ? 0.57f : 0.8f;
    float x = randomBetween(-0.5f, 0.5f);
    const float z = randomBetween(zMin, zMax);
    const bool forward = d.camType == CamType::FORWARD;
    // A right camera redraws x on the positive side and a left one on the negative side, at least
    // 0.2 from the middle. Other cameras, the side pass ones included, keep the wide draw.
    if (d.camType == CamType::RIGHT_SIDE || (forward && d.forwardCamType == ForwardCamType::RIGHT)) {
        x = randomBetween(0.2f, 0.5f);
    } else if (d.camType == CamType::LEFT_SIDE || (forward && d.forwardCamType == ForwardCamType::LEFT)) {
        x = randomBetween(-0.5f, -0.2f);
    }
    d.ballPos = {x, 0, z};
    d.playerWallNum = -1;
    // The beginner test comes first, so a beginner in the first ten matches gets 2 and not 3.
    if (DifficultyUtil::isForBeginer()) {
        d.playerWallNum = 2;
    } else if (DifficultyUtil::isFirst10Matchs()) {
        d.playerWallNum = 3;
    }
    d.keeperDis = keeperDistance(0, 0.5f);
    d.shootType = ShootType::FREE_KICK;
}

// Overrides the rotated camera with the middle forward one. Ball position and keeper distance are
// not set here and keep their defaults.
void LeagueLevelManager::setDataForPenalty(KickLevelData& d) {
    d.camType = CamType::FORWARD;
    d.forwardCamType = ForwardCamType::MIDDLE;
    d.shootType = ShootType::FREE_KICK;
}

void LeagueLevelManager::setDataForConorOrSideLine(KickLevelData& d, bool isCornor) {
    const int enemeys =
        isCornor ? DifficultyUtil::getCornorEnemeyNum() : DifficultyUtil::getSideLineEnemeyNum();
    const int friends =
        isCornor ? DifficultyUtil::getCornorFriendNum() : DifficultyUtil::getSlideLineFriendNum();
    // Has to run before the shot type is chosen, because the choice below depends on the ball
    // position.
    [[maybe_unused]] const PlayerPosForCornor formation{d, friends, enemeys, isCornor,
                                                        DifficultyUtil::matchDifficulty()};
    if (isCornor) {
        d.shootType = ShootType::FREE_KICK;
        return;
    }
    // The ball's depth decides which list is used: z 0.4 takes the one without volleys, z 0.5 the
    // other.
    d.shootType = randomEntry(d.ballPos.z >= 0.5f ? shootTypesNoFreeKick : shootTypesNoVollyAndFreeKick);
    // Neither list offers a free kick, so it comes in only here, and only for a ball closer to the
    // middle than 0.83.
    if (std::abs(d.ballPos.x) < 0.83f && randomBelow(0.2f)) d.shootType = ShootType::FREE_KICK;
}

void LeagueLevelManager::setDataForPass(KickLevelData& d) {
    const int friends = DifficultyUtil::getPassFriendNum();
    const int enemeys = DifficultyUtil::getPassDefenderNum();
    d.shootType = randomEntry(shootTypesNoVolly);
    [[maybe_unused]] const PlayerPosForPass formation{friends, enemeys, d,
                                                      DifficultyUtil::getPassDifficulty()};
}

void LeagueLevelManager::setDataForSidePass(KickLevelData& d) {
    // Replaces the camera from the rotation, whichever it was.
    d.camType = randomBelow(0.5f) ? CamType::LEFT_SIDE_PASS : CamType::RIGHT_SIDE_PASS;
    d.shootType = randomEntry(shootTypesNoVolly);
    const bool freeKick = d.shootType == ShootType::FREE_KICK;
    const int friends = freeKick ? 2 : randomWhole(1, 2);
    // One team-mate gives at least 3 opponents and two give at least 4, so a beginner always ends
    // with 2 and a kick with two team-mates otherwise with 4.
    int enemeys = friends + randomWhole(0, 1) + 2;
    if (DifficultyUtil::isForBeginer()) enemeys = std::min(enemeys, 2);
    enemeys = std::min(enemeys, 4);
    [[maybe_unused]] const PlayerPosForSidePass formation{friends, enemeys, d, 1, freeKick};
    d.keeperDis = keeperDistance(0, 0.5f);
}

void LeagueLevelManager::setDataForOneOnOne(KickLevelData& d) {
    d.shootType = ShootType::RUN_TO_BALL_TO_ACCEPT;
    d.keeperDis = keeperDistance(0, 3);
    [[maybe_unused]] const PlayerPosFor1v1 formation{0, randomWhole(3, 4), d};
}

void LeagueLevelManager::setDataForOneOnOnePass(KickLevelData& d) {
    d.shootType = randomEntry(shootTypesNoFreeKick);
    // Gives 0.625 to 3.125, a shorter reach than the plain one-on-one.
    d.keeperDis = keeperDistance(0, 2);
    [[maybe_unused]] const PlayerPosFor1v1Pass formation{1, randomWhole(3, 4), d};
}

void LeagueLevelManager::setDataForChipShot(KickLevelData& d) {
    [[maybe_unused]] const PlayerPosForChipShot formation{0, randomWhole(3, 4), d};
    // Gives 4.5625 to 6.875, so even the smallest value is above the 4.375 that a normal kick can
    // reach.
    d.keeperDis = keeperDistance(2.65f, 4.5f, 1.25f);
    d.shootType = randomEntry(shootTypesNoFreeKick);
}
