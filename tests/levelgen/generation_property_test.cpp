/*
 * Generates a thousand kicks of each kind through LeagueLevelManager::getData and holds each of
 * them to the limits listed for its kind in RULES. One parameterised test serves all kinds: it
 * switches the playing conditions from kick to kick, asks for a kick, then checks the ball, the
 * head counts, the places of the players and the distances between them. Since generation is
 * random, the table describes the limits of what may come out, not exact results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelGenTest.h"
#include "levelgen/LeagueLevelManager.h"

namespace {

struct Window {
    float minX, maxX, minZ, maxZ;  // inclusive
    bool contains(engine::Vector3 p) const {
        // The slack lets a position computed in floats sit on the border without failing. The
        // height gets none: it must be exactly 0.
        constexpr float e = 1e-5f;
        return p.x >= minX - e && p.x <= maxX + e && p.z >= minZ - e && p.z <= maxZ + e && p.y == 0;
    }
};

// What every generated kick of a kind must hold to: where its ball may lie, where its players may stand,
// and how many there are.
struct KindRules {
    KickType kind;
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and judge the
    // ball from the kick data alone.
    bool (*ballOk)(const KickLevelData&);
    Window players;
    int minFriends, maxFriends;
    int minEnemeys, maxEnemeys;
};

// The same borders the grid is built on: 1.5 wide in 20 columns gives cells of 0.075, with the
// first centre at -0.7125.
const Window NORMAL_GRID{-0.75f, 0.75f, 0.1f, 0.8f};
const Window PASS_GRID{-0.85f, 0.85f, 0.15f, 0.8f};
const Window CORNER_GRID{-1, 1, 0.12f, 0.88f};
// Used for kinds whose player limits are all 0, so the window is not consulted unless a count is
// already wrong.
const Window NOWHERE{0, 0, 0, 0};

bool within(float v, float lo, float hi) {
    return v >= lo - 1e-5f && v <= hi + 1e-5f;
}

const KindRules RULES[] = {
    {KickType::NORMAL, "normal",
     [](const KickLevelData& d) {
         return std::abs(d.ballPos.x) <= 0.65f && d.ballPos.z > 0.32f && d.ballPos.z <= 0.7f;
     },
     NORMAL_GRID, 0, 1, 1, 5},
    {KickType::CHIPSHOT, "chip",
     [](const KickLevelData& d) {
         return std::abs(d.ballPos.x) <= 0.7f && d.ballPos.z > 0.45f && d.ballPos.z <= 0.75f;
     },
     NORMAL_GRID, 0, 0, 1, 4},
    {KickType::ONEONONE, "one_on_one",
     [](const KickLevelData& d) {
         return std::abs(d.ballPos.x) < 0.35f && d.ballPos.z > 0.55f && d.ballPos.z <= 0.75f;
     },
     NORMAL_GRID, 0, 0, 1, 4},
    {KickType::ONEONONEPASS, "one_on_one_pass",
     [](const KickLevelData& d) {
         return std::abs(d.ballPos.x) >= 0.3f && std::abs(d.ballPos.x) < 0.85f && d.ballPos.z > 0.5f &&
                d.ballPos.z <= 0.85f;
     },
     NORMAL_GRID, 1, 1, 1, 4},
    {KickType::CORNOR, "corner",
     [](const KickLevelData& d) {
         // Any other camera gives 0 and fails the rule, so the camera and the ball's corner are
         // checked together.
         const float side =
             d.camType == CamType::LEFT_CORNOR ? -1.0f : (d.camType == CamType::RIGHT_CORNOR ? 1.0f : 0);
         return side != 0 && d.ballPos == engine::Vector3{side, 0, 0};
     },
     CORNER_GRID, 2, 2, 2, 4},
    {KickType::SIDELINE, "side_line",
     [](const KickLevelData& d) {
         const bool left = d.camType == CamType::LEFT_SIDE_CORNOR;
         if (!left && d.camType != CamType::RIGHT_SIDE_CORNOR) return false;
         return within(left ? -d.ballPos.x : d.ballPos.x, 0.75f, 0.9f) && within(d.ballPos.z, 0.15f, 0.7f);
     },
     CORNER_GRID, 2, 2, 2, 4},
    {KickType::PASS, "pass",
     [](const KickLevelData& d) { return std::abs(d.ballPos.x) <= 0.6f && within(d.ballPos.z, 0.6f, 0.85f); },
     PASS_GRID, 1, 2, 1, 4},
    {KickType::SIDEPASS, "side_pass",
     [](const KickLevelData& d) {
         const bool left = d.camType == CamType::LEFT_SIDE_PASS;
         if (!left && d.camType != CamType::RIGHT_SIDE_PASS) return false;
         // Mirrors the left side onto the right, so one range covers both cameras.
         const float x = left ? -d.ballPos.x : d.ballPos.x;
         return x > 0.45f && x < 0.7f && d.ballPos.z > 0.55f && d.ballPos.z < 0.85f;
     },
     NORMAL_GRID, 1, 2, 2, 4},
    {KickType::FREEKICK, "free_kick",
     [](const KickLevelData& d) { return std::abs(d.ballPos.x) <= 0.5f && within(d.ballPos.z, 0.45f, 0.8f); },
     NOWHERE, 0, 0, 0, 0},
    {KickType::PENALTY, "penalty",
     [](const KickLevelData& d) {
         // A penalty is recognised by its camera and shot type; the place of the ball is not
         // checked for this kind.
         return d.camType == CamType::FORWARD && d.forwardCamType == ForwardCamType::MIDDLE &&
                d.shootType == ShootType::FREE_KICK;
     },
     NOWHERE, 0, 0, 0, 0},
};

class GenerationPropertyTest : public LevelGenTest, public ::testing::WithParamInterface<KindRules> {
protected:
    // Kicks at difficulty 1, 2 and 3 and under beginner rules, in turn.
    static void useConditions(int i) {
        // The fourth condition starts a season 0 career. Without this, its beginner rules could
        // carry over into kick 4, 8 and so on.
        K4RGlobalCookie::clearCurrentLeagueData();
        switch (i % 4) {
            case 0:
                KickSession::mode = KickGameMode::TEST_LEAGUE;
                break;
            case 1:
            case 2:
                KickSession::mode = KickGameMode::TRAINING;
                // Training group 1 plays at difficulty 2 and group 3 at difficulty 3, while
                // TEST_LEAGUE above gives 1.
                setTrainingGroup(i % 4 == 1 ? 1 : 3);
                break;
            default:
                KickSession::mode = KickGameMode::LEAGUE;
                startCareer(0, 4);
                break;
        }
    }
};

TEST_P(GenerationPropertyTest, AThousandKicksStayInsideTheirWindowsWithThePlayersAsked) {
    const KindRules& rules = GetParam();
    for (int i = 0; i < 1000; ++i) {
        useConditions(i);
        LevelDataCondition condition{true, rules.kind};
        const KickLevelData& d = *LeagueLevelManager::getData(condition);
        // Names the kind and the kick in each failure; the number modulo 4 tells which condition
        // was in force.
        const std::string at = std::string(rules.name) + " #" + std::to_string(i);
        ASSERT_EQ(d.kickType, rules.kind) << at;
        EXPECT_TRUE(rules.ballOk(d)) << at << " ball " << d.ballPos.x << " " << d.ballPos.z;
        const int friends = static_cast<int>(d.friends.size());
        const int enemeys = static_cast<int>(d.enemeys.size());
        EXPECT_GE(friends, rules.minFriends) << at;
        EXPECT_LE(friends, rules.maxFriends) << at;
        EXPECT_GE(enemeys, rules.minEnemeys) << at;
        // In a side pass the limit follows the team-mates: two of them allow up to 5 defenders and
        // require at least 3, so the table's 4 is not used there.
        EXPECT_LE(enemeys, rules.kind == KickType::SIDEPASS ? friends + 3 : rules.maxEnemeys) << at;
        if (rules.kind == KickType::SIDEPASS) {
            // Each team-mate's marker and the last defender come even above the number asked.
            EXPECT_GE(enemeys, friends + 1) << at;
            if (d.shootType == ShootType::FREE_KICK) {
                EXPECT_EQ(friends, 2) << at;
            }
        }
        EXPECT_TRUE(d.haveKeeper) << at;
        // A copy, because the defenders are appended to it and the kick data must stay as
        // generated.
        std::vector<engine::Vector3> everyone = d.friends;
        everyone.insert(everyone.end(), d.enemeys.begin(), d.enemeys.end());
        for (std::size_t a = 0; a < everyone.size(); ++a) {
            EXPECT_TRUE(rules.players.contains(everyone[a])) << at << " player " << a;
            // Nobody starts on top of the ball and its kicker.
            const float dx = everyone[a].x - d.ballPos.x;
            const float dz = everyone[a].z - d.ballPos.z;
            EXPECT_GT(std::sqrt(dx * dx + dz * dz), 0.09f) << at << " player " << a;
            // Starting at a + 1 compares each pair once and no player with himself: six players
            // make 15 pairs.
            for (std::size_t b = a + 1; b < everyone.size(); ++b)
                EXPECT_NE(everyone[a], everyone[b]) << at << " players " << a << " " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GenerationPropertyTest, ::testing::ValuesIn(RULES),
                         [](const ::testing::TestParamInfo<KindRules>& kind) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ from one another, which the name column of the table has to
                             // respect.
                             return std::string(kind.param.name);
                         });

}  // namespace
