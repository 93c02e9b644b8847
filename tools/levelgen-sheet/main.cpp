// Draws generated kick layouts as a top-down sheet: one row per kick kind, 20 kicks each, and a last
// row of the scripted kicks, seen from above with the goal at the top. Ball (and kicker) white, the players
// in their kits' shirt colours (team-mates the default home kit, opponents and the wall the away kit the
// clash rule leaves, the keeper his own); the thin outline is the camera's frame. Positions come from the
// kick scene's own gameplay cameras (see SheetCams); the keeper and the wall are sketched near where the
// scene puts them. Seeded: the same build draws the same sheet. Kicks are drawn at match difficulty 2, with
// the screen at the 1920 x 1080 reference.
//
//   levelgen-sheet [out-dir]     writes out-dir/levelgen-sheet.png (default: the current folder)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"
#include "SheetCams.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RTrainingManager.h"
#include "career/KitAndSkinHelper.h"
#include "core/KickSession.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "levelgen/LeagueLevelManager.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelDataGenerator.h"
#include "levelgen/LevelRandom.h"
#include "levelgen/PlayerPosFor1v1PassFar.h"

namespace {

using engine::Vector3;

constexpr int KICKS_PER_ROW = 20;
constexpr int TILE_W = 246;
constexpr int TILE_H = 200;
constexpr int GAP = 6;
constexpr int LABEL_W = 190;
constexpr int HEADER_H = 40;
constexpr float SCALE = 4.0f;  // pixels per metre
constexpr float DOOR_Z = 40;

constexpr Rgb BACKGROUND{24, 24, 28};
constexpr Rgb GRASS{38, 112, 52};
constexpr Rgb LINES{220, 235, 220};
constexpr Rgb FRAME{150, 190, 150};
constexpr Rgb BALL{255, 255, 255};
// The players wear their kits: the shirt colour of each kit's texture, the default home kit against what
// the clash rule leaves of the default away kit.
Rgb shirtOf(const std::string& kit) {
    const auto t = engine::Texture2D::load("kits/Tex/" + kit + "/body");
    if (!t) return {170, 170, 170};
    // The middle of the shirt's front.
    const engine::Color32 c = t->getPixel32(static_cast<int>(0.125f * static_cast<float>(t->width())),
                                            static_cast<int>(0.75f * static_cast<float>(t->height())));
    return {c.r, c.g, c.b};
}
constexpr int MATE_KIT = KitAndSkinHelper::myKitDefault;
const int OPPONENT_KIT = KitAndSkinHelper::avoidNearColorKit(MATE_KIT, KitAndSkinHelper::enemeyKitDefault);

struct Shirts {
    Rgb mate, opponent, keeper;
};

const Shirts& shirts() {
    static const Shirts s{shirtOf(std::to_string(MATE_KIT)), shirtOf(std::to_string(OPPONENT_KIT)),
                          shirtOf("keeper")};
    return s;
}
constexpr Rgb OUTLINE{10, 10, 10};
constexpr Rgb TEXT{235, 235, 235};

struct Row {
    const char* label;
    KickType kind;
    bool farPass;  // the wide one-on-one pass, which no mode builds
};

const std::vector<Row> ROWS = {
    {"NORMAL", KickType::NORMAL, false},
    {"CHIP SHOT", KickType::CHIPSHOT, false},
    {"ONE ON ONE", KickType::ONEONONE, false},
    {"1V1 PASS", KickType::ONEONONEPASS, false},
    {"1V1 PASS FAR", KickType::ONEONONEPASS, true},
    {"CORNER", KickType::CORNOR, false},
    {"SIDE LINE", KickType::SIDELINE, false},
    {"PASS", KickType::PASS, false},
    {"SIDE PASS", KickType::SIDEPASS, false},
    {"FREE KICK", KickType::FREEKICK, false},
    {"PENALTY", KickType::PENALTY, false},
};

KickLevelData generate(const Row& row) {
    if (row.farPass) {
        KickLevelData d;
        d.kickType = KickType::ONEONONEPASS;
        d.haveKeeper = true;
        d.keeperDis = randomBetween(0, 2) * 1.25f + 0.625f;
        PlayerPosFor1v1PassFar{1, randomWhole(3, 4), d};
        return d;
    }
    LevelDataCondition condition;
    condition.forceUseThisKickType = true;
    condition.kickType = row.kind;
    return *LeagueLevelManager::getData(condition);
}

// Pitch metres to pixels inside a tile: x -31..31 across, z from 45 (top) down to -5.
struct Tile {
    int left, top;
    float px(const Vector3& p) const { return static_cast<float>(left) + TILE_W / 2.0f + p.x * SCALE; }
    float py(const Vector3& p) const { return static_cast<float>(top) + (DOOR_Z + 3 - p.z) * SCALE; }
};

void pitchLine(Canvas& c, const Tile& t, Vector3 a, Vector3 b, Rgb colour) {
    c.line(t.px(a), t.py(a), t.px(b), t.py(b), colour);
}

void rectangle(Canvas& c, const Tile& t, float halfW, float z0, float z1, Rgb colour) {
    pitchLine(c, t, {-halfW, 0, z0}, {halfW, 0, z0}, colour);
    pitchLine(c, t, {-halfW, 0, z0}, {-halfW, 0, z1}, colour);
    pitchLine(c, t, {halfW, 0, z0}, {halfW, 0, z1}, colour);
}

void drawPitch(Canvas& c, const Tile& t) {
    c.fillRect(t.left, t.top, t.left + TILE_W, t.top + TILE_H, GRASS);
    pitchLine(c, t, {-24.44f, 0, DOOR_Z}, {24.44f, 0, DOOR_Z}, LINES);
    pitchLine(c, t, {-24.44f, 0, DOOR_Z}, {-24.44f, 0, -10}, LINES);
    pitchLine(c, t, {24.44f, 0, DOOR_Z}, {24.44f, 0, -10}, LINES);
    rectangle(c, t, 20.16f, DOOR_Z - 16.5f, DOOR_Z, LINES);
    rectangle(c, t, 9.16f, DOOR_Z - 5.5f, DOOR_Z, LINES);
    c.fillRect(static_cast<int>(t.px({-3.75f, 0, 0})), static_cast<int>(t.py({0, 0, DOOR_Z + 1.5f})),
               static_cast<int>(t.px({3.75f, 0, 0})) + 1, static_cast<int>(t.py({0, 0, DOOR_Z})), LINES);
    c.disc(t.px({0, 0, 0}), t.py({0, 0, DOOR_Z - 11}), 1.2f, LINES, LINES);
}

void drawFrame(Canvas& c, const Tile& t, const SheetCams& cams) {
    auto at = [&](float rx, float rz) { return cams.ratioToPitch({rx, 0, rz}); };
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        const float a = -1 + 2.0f * i / steps;
        const float b = -1 + 2.0f * (i + 1) / steps;
        const float za = static_cast<float>(i) / steps;
        const float zb = static_cast<float>(i + 1) / steps;
        pitchLine(c, t, at(a, 1), at(b, 1), FRAME);
        pitchLine(c, t, at(-1, za), at(-1, zb), FRAME);
        pitchLine(c, t, at(1, za), at(1, zb), FRAME);
    }
}

const char* camName(CamType cam) {
    switch (cam) {
        case CamType::FORWARD:
            return "FWD";
        case CamType::LEFT_CORNOR:
            return "L CORNER";
        case CamType::RIGHT_CORNOR:
            return "R CORNER";
        case CamType::LEFT_SIDE:
            return "L SIDE";
        case CamType::RIGHT_SIDE:
            return "R SIDE";
        case CamType::LEFT_SIDE_CORNOR:
            return "L SIDE CORNER";
        case CamType::RIGHT_SIDE_CORNOR:
            return "R SIDE CORNER";
        case CamType::LEFT_SIDE_PASS:
            return "L SIDE PASS";
        case CamType::RIGHT_SIDE_PASS:
            return "R SIDE PASS";
    }
    return "";
}

void drawKick(Canvas& c, const Tile& t, SheetCams& cams, const KickLevelData& d, const std::string& caption) {
    cams.frame(d);
    drawPitch(c, t);
    drawFrame(c, t, cams);
    std::string label = caption.empty() ? camName(d.camType) : caption;
    if (d.camType == CamType::FORWARD && d.forwardCamType != ForwardCamType::MIDDLE)
        label += d.forwardCamType == ForwardCamType::LEFT ? " L" : " R";
    c.text(t.left + 3, t.top + TILE_H - 10, label, TEXT, 1);
    const Vector3 ball = cams.ballOnPitch();
    const Vector3 toBall = Vector3{ball.x, 0, ball.z - DOOR_Z}.normalized();
    if (d.playerWallNum != 0 && d.isFreeKickOrCopFreeKick()) {
        const int n = d.playerWallNum < 0 ? 4 : d.playerWallNum;
        const Vector3 toGoal = -toBall;
        const Vector3 across{toGoal.z, 0, -toGoal.x};
        for (int i = 0; i < n; ++i) {
            const Vector3 p =
                ball + toGoal * 9.15f + across * (0.7f * (static_cast<float>(i) - (n - 1) / 2.0f));
            c.disc(t.px(p), t.py(p), 2.0f, shirts().opponent, OUTLINE);
        }
    }
    for (const Vector3& r : d.friends) {
        const Vector3 p = cams.ratioToPitch(r);
        c.disc(t.px(p), t.py(p), 3.5f, shirts().mate, OUTLINE);
    }
    for (const Vector3& r : d.enemeys) {
        const Vector3 p = cams.ratioToPitch(r);
        c.disc(t.px(p), t.py(p), 3.5f, shirts().opponent, OUTLINE);
    }
    if (d.haveKeeper) {
        Vector3 keeper = Vector3{0, 0, DOOR_Z} + toBall * d.keeperDis;
        if (d.isPenalty()) keeper = {0, 0, DOOR_Z - 1.3f};
        keeper.z = std::min(keeper.z, DOOR_Z - 0.5f);
        c.disc(t.px(keeper), t.py(keeper), 3.0f, shirts().keeper, OUTLINE);
    }
    c.disc(t.px(ball), t.py(ball), 3.0f, BALL, OUTLINE);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string out = (dir / "levelgen-sheet.png").string();

    engine::Log::setStderrLevel(engine::LogLevel::Error);
    engine::Random::InitState(20240601);
    engine::Screen::reset();
    resetLevelGenStatics();
    // Difficulty from the training group: a career in memory that completed the first group.
    KickSession::mode = KickGameMode::TRAINING;
    K4RGlobalStatusVO career;
    career.traningList.assign(K4RTrainingManager::LEVELS_PER_GROUP, 1);
    K4RGlobalCookie::setCurrentLeagueData(career);

    SheetCams cams;
    const int width = LABEL_W + KICKS_PER_ROW * (TILE_W + GAP) + GAP;
    const int height = HEADER_H + static_cast<int>(ROWS.size() + 1) * (TILE_H + GAP) + GAP;
    Canvas canvas(width, height, BACKGROUND);
    canvas.text(GAP, 10,
                "GENERATED KICKS - GOAL AT THE TOP - BALL WHITE  MATES IN KIT " + std::to_string(MATE_KIT) +
                    "  OPPONENTS IN KIT " + std::to_string(OPPONENT_KIT) + "  KEEPER IN HIS OWN",
                TEXT, 3);
    for (std::size_t r = 0; r < ROWS.size(); ++r) {
        const int top = HEADER_H + static_cast<int>(r) * (TILE_H + GAP);
        canvas.text(GAP, top + TILE_H / 2 - 7, ROWS[r].label, TEXT, 2);
        for (int k = 0; k < KICKS_PER_ROW; ++k) {
            const KickLevelData d = generate(ROWS[r]);
            drawKick(canvas, Tile{LABEL_W + GAP + k * (TILE_W + GAP), top}, cams, d, "");
        }
    }
    // The hand-made kicks of the asset, for comparison.
    const int top = HEADER_H + static_cast<int>(ROWS.size()) * (TILE_H + GAP);
    canvas.text(GAP, top + TILE_H / 2 - 7, "SCRIPTED", TEXT, 2);
    int k = 0;
    for (int level = 0; level <= 102 && k < KICKS_PER_ROW; ++level) {
        if (const KickLevelData* d = LevelConfProxy::instance().getDataByLevel(level)) {
            drawKick(canvas, Tile{LABEL_W + GAP + k++ * (TILE_W + GAP), top}, cams, *d,
                     "LEVEL " + std::to_string(level) + " " + camName(d->camType));
        }
    }
    if (!canvas.writePng(out)) {
        std::fprintf(stderr, "levelgen-sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
