// What each mode answers to the game's questions of it, over every mode.
#include <gtest/gtest.h>

#include "core/KickEnums.h"
#include "core/KickSession.h"

namespace {

// The flags are independent of each other: EVENTS is a career, club and challenge match at once,
// while REPLAY is none of the five.
struct ModeRow {
    KickGameMode mode;
    bool careerMatch;
    bool clubMatch;
    bool challengeMatch;
    bool miniGame;
    bool practice;
};

// Listed by hand, so a mode added to KickGameMode goes unchecked until it gets a row here.
constexpr ModeRow kModes[] = {
    {KickGameMode::TUTO, false, false, false, false, true},
    {KickGameMode::LEAGUE, true, true, false, false, false},
    {KickGameMode::TEST_LEAGUE, false, false, false, false, false},
    {KickGameMode::REPLAY, false, false, false, false, false},
    {KickGameMode::DART_KICK, false, false, false, true, false},
    {KickGameMode::COIN_KICK, false, false, false, true, false},
    {KickGameMode::EVENTS, true, true, true, false, false},
    {KickGameMode::FIRST_KICK, false, false, false, false, false},
    {KickGameMode::FREE_KICK, true, false, true, false, false},
    {KickGameMode::TRAINING, false, false, false, false, true},
};

TEST(KickModes, EveryModeAnswersEachQuestion) {
    for (const ModeRow& r : kModes) {
        // Puts the mode's number into the failures of this pass, as the expectations below carry
        // no message.
        SCOPED_TRACE(static_cast<int>(r.mode));
        EXPECT_EQ(isCareerMatch(r.mode), r.careerMatch);
        EXPECT_EQ(isClubMatch(r.mode), r.clubMatch);
        EXPECT_EQ(isChallengeMatch(r.mode), r.challengeMatch);
        EXPECT_EQ(isMiniGame(r.mode), r.miniGame);
        EXPECT_EQ(isPractice(r.mode), r.practice);
    }
}

TEST(KickModes, ARecordingPlaysInASavedReplayOrThisKicksOwn) {
    struct Row {
        KickGameMode mode;
        bool isReplay;
        bool plays;
    };
    // Either sign is enough alone: LEAGUE plays once isReplay is set, and REPLAY plays without it.
    for (const Row& r : {Row{KickGameMode::LEAGUE, false, false}, Row{KickGameMode::LEAGUE, true, true},
                         Row{KickGameMode::REPLAY, false, true}, Row{KickGameMode::TUTO, true, true}}) {
        // Both are static and need no session object, but they also keep the last row's values, so
        // each row has to write the two of them.
        KickSession::mode = r.mode;
        KickSession::isReplay = r.isReplay;
        EXPECT_EQ(KickSession::playingRecording(), r.plays) << static_cast<int>(r.mode) << " " << r.isReplay;
    }
}

}  // namespace
