// The pitch-side boards: a random start along their text, the blurred half while the magnified ball is
// touched or a replay starts, and the kick scene's boards over their generated two-half textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "core/KickSession.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Random.h"
#include "kick/KickFlowTest.h"
#include "ui/match/BiilboardText.h"

namespace {

// Runs the boards in a bare world holding no more than a test adds, so a board can be tried with a
// kick session, without one, or with one that comes late. The boards share one material and are
// moved through their renderers, which lets a test tell a board's own offset from the shared one.
// A test sets the replay flag and adds its session first, then steps the world so the boards
// start, and then reads their offsets.
class Boards : public ::testing::Test {
protected:
    Boards() {
        engine::Random::InitState(11);
        KickSession::isReplay = false;
        shared = engine::Material::create(engine::ShaderKind::Unlit, engine::Color::white, "board");
    }
    // The flag is static and outlives the world, so it is put back here even when a test stops at
    // a failed assertion.
    ~Boards() override { KickSession::isReplay = false; }
    KickSession* addSession() { return world.createObject("KickSession")->addComponent<KickSession>(); }
    // The first board stands at x 10, the second at 20 and so on. blurWhenReplay is set before the
    // test's next step, so the board starts with it already in place.
    BiilboardText* addBoard(bool blurWhenReplay = true) {
        engine::GameObject* o = world.createObject("board");
        o->transform()->setPosition({10.0f * static_cast<float>(++boards), 0, 44});
        o->addComponent<engine::MeshFilter>();
        o->addComponent<engine::MeshRenderer>()->setSharedMaterial(shared);
        auto* b = o->addComponent<BiilboardText>();
        b->blurWhenReplay = blurWhenReplay;
        return b;
    }
    // Reads the material the renderer uses for this board, not the shared one. In the offset, y 0
    // is the sharp half of the texture and 0.5 the blurred half.
    static engine::Vector2 offset(BiilboardText* b) {
        return b->getComponent<engine::MeshRenderer>()->material()->mainTextureOffset;
    }

    engine::World world;
    std::shared_ptr<engine::Material> shared;
    int boards = 0;
};

TEST_F(Boards, TwoBoardsStartApartAndBlurWhileTheBigBallIsTouched) {
    KickSession* session = addSession();
    BiilboardText* a = addBoard();
    BiilboardText* b = addBoard();
    // Taken after both boards are added, so the comparison covers just the step in which they pick
    // their starts: startX may not come out of the global random stream.
    const engine::RandomSource::State before = engine::Random::state();
    world.step();
    EXPECT_TRUE(engine::Random::state() == before) << "the kick's own draws stay as they were";
    EXPECT_NE(a->startX, b->startX);
    for (BiilboardText* board : {a, b}) {
        EXPECT_GE(board->startX, 0.0f);
        EXPECT_LE(board->startX, 1.0f);
        EXPECT_EQ(offset(board), (engine::Vector2{board->startX, 0}));
    }
    // No step follows the event, so the offset has to change inside the invoke itself. x must stay
    // at startX while y alone goes to the other half.
    session->onTouchBigBallStart.invoke();
    EXPECT_EQ(offset(a), (engine::Vector2{a->startX, 0.5f}));
    EXPECT_EQ(offset(b), (engine::Vector2{b->startX, 0.5f}));
    session->onTouchBigBallEnd.invoke();
    EXPECT_EQ(offset(a), (engine::Vector2{a->startX, 0}));
    EXPECT_EQ(shared->mainTextureOffset, (engine::Vector2{0, 0})) << "each board moves its own material";
}

TEST_F(Boards, AReplayStartsBlurredUnlessTheBoardSaysNot) {
    // Of the two conditions neither is enough alone: 0.5 is expected just where a replay runs and
    // the board allows the blur. The boards of earlier rounds stay in the world, and the new one
    // is what is checked.
    for (auto [replay, blurWhenReplay, v] :
         {std::tuple{true, true, 0.5f}, std::tuple{true, false, 0.0f}, std::tuple{false, true, 0.0f}}) {
        KickSession::isReplay = replay;
        BiilboardText* board = addBoard(blurWhenReplay);
        world.step();
        EXPECT_EQ(offset(board).y, v) << replay << blurWhenReplay;
    }
}

TEST_F(Boards, ABoardWithoutAKickSessionKeepsItsStart) {
    BiilboardText* board = addBoard();
    world.step();
    const engine::Vector2 start = offset(board);
    // The board has already started without a session, so one that appears later must not reach
    // it, even after another step.
    KickSession* late = addSession();
    world.step();
    late->onTouchBigBallStart.invoke();
    EXPECT_EQ(offset(board), start);
    // A board that outlives its kick's session leaves quietly.
    KickSession* session = addSession();
    BiilboardText* second = addBoard();
    world.step();
    // The session goes a step ahead of the board, so the board's own teardown runs when that
    // session's object is already gone.
    world.destroy(session->gameObject());
    world.step();
    world.destroy(second->gameObject());
    world.step();
    EXPECT_EQ(offset(board), start);
}

class KickSceneBoards : public KickFlowTest {};

// The generated halves: the sharp one holds only the ground and the ink, the blurred one their blends.
int coloursIn(const engine::Texture2D& t, int y0, int y1) {
    // Alpha is left out of the key, so two texels that differ in alpha alone count as one colour.
    // Rows run from y0 up to but not including y1.
    std::set<std::tuple<int, int, int>> seen;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < t.width(); ++x) {
            const engine::Color32 c = t.getPixel32(x, y);
            seen.insert({c.r, c.g, c.b});
        }
    return static_cast<int>(seen.size());
}

TEST_F(KickSceneBoards, TheSessionsBigBallEventsDriveEveryBoard) {
    kick(freeKick());
    const std::vector<BiilboardText*> boards = world->findObjectsOfType<BiilboardText>();
    ASSERT_GE(boards.size(), 2u);
    session().onTouchBigBallStart.invoke();
    for (BiilboardText* b : boards) {
        auto m = b->getComponent<engine::MeshRenderer>()->material();
        ASSERT_TRUE(m && m->mainTexture());
        EXPECT_EQ(m->mainTextureOffset, (engine::Vector2{b->startX, 0.5f}));
        // With a scale of 0.5 the face covers half the texture's height: offset 0.5 gives v from
        // 0.5 to 1, the blurred rows, and offset 0 gives the sharp ones.
        EXPECT_EQ(m->mainTextureScale, (engine::Vector2{1, 0.5f}));
    }
    session().onTouchBigBallEnd.invoke();
    EXPECT_EQ(boards[0]->getComponent<engine::MeshRenderer>()->material()->mainTextureOffset.y, 0.0f);
    const engine::Texture2D& tex =
        *boards[0]->getComponent<engine::MeshRenderer>()->material()->mainTexture();
    const int half = tex.height() / 2;
    // Rows below half are the sharp text, rows from half up the blurred one. Swapping the halves
    // in the generator would break the offsets the boards use.
    EXPECT_EQ(coloursIn(tex, 0, half), 2);
    EXPECT_GT(coloursIn(tex, half, tex.height()), 8);
}

// Whatever its start, each board shows its own text whole and once, clear of both ends of its face, in
// each half: read from the generated textures through the face's own uv and the texture's own edge rule.
TEST_F(KickSceneBoards, EachBoardsTextStandsWholeOnItsOwnPanelWhereverItStarts) {
    kick(freeKick());
    const std::vector<BiilboardText*> boards = world->findObjectsOfType<BiilboardText>();
    ASSERT_GE(boards.size(), 3u);
    constexpr int kSamples = 2000;        // along the face, several to a texel
    constexpr int kEdge = kSamples / 40;  // a quarter of a metre of the 10 m face
    for (BiilboardText* b : boards) {
        const std::vector<engine::Vector2>& uv = b->getComponent<engine::MeshFilter>()->mesh->uv();
        ASSERT_FALSE(uv.empty());
        float u0 = uv[0].x, u1 = uv[0].x;
        for (const engine::Vector2& p : uv) {
            u0 = std::min(u0, p.x);
            u1 = std::max(u1, p.x);
        }
        const engine::Texture2D& tex = *b->getComponent<engine::MeshRenderer>()->material()->mainTexture();
        const int w = tex.width(), half = tex.height() / 2;
        // The corner texel stands for the ground colour, so the text may not reach it. The blurred
        // half is held to the same ground.
        const engine::Color32 ground = tex.getPixel32(0, 0);
        // Tells whether a column has ink in the half that begins at row y0. x may lie outside the
        // texture once a start is added, and getPixel32 then settles which texel it reads.
        auto inkAt = [&](int x, int y0) {
            for (int y = y0; y < y0 + half; ++y) {
                const engine::Color32 c = tex.getPixel32(x, y);
                if (c.r != ground.r || c.g != ground.g || c.b != ground.b) return true;
            }
            return false;
        };
        std::set<int> ink;
        for (int x = 0; x < w; ++x)
            if (inkAt(x, 0)) ink.insert(x);
        ASSERT_FALSE(ink.empty()) << tex.name;
        // 0 and 1 are the ends of the range a start can have; the last value is the one this board
        // really drew.
        for (float start : {0.0f, 0.3f, 0.71f, 1.0f, b->startX}) {
            std::set<int> seen;
            int last = -1;
            bool atEnd = false, twice = false;
            for (int i = 0; i < kSamples; ++i) {
                // Samples sit in the middle of their steps: with u0 0, u1 1 and start 0.3, the
                // first is at 0.30025, clear of the exact border of the face.
                const float u = u0 + (u1 - u0) * (static_cast<float>(i) + 0.5f) / kSamples + start;
                const int x = static_cast<int>(std::floor(u * static_cast<float>(w)));
                // kEdge is 2000 / 40 = 50, so samples 0 to 49 and 1950 to 1999 must be free of ink
                // in both halves.
                const bool nearEnd = i < kEdge || i >= kSamples - kEdge;
                atEnd = atEnd || (nearEnd && (inkAt(x, 0) || inkAt(x, half)));
                if (!inkAt(x, 0)) continue;
                // Brings x into 0 to w - 1, for negative values too: with w 512, -1 becomes 511
                // and 600 becomes 88.
                const int texel = ((x % w) + w) % w;
                // Along one copy of the text the inked texels only rise. A fall, say from 700 back
                // to 300, means a second copy has begun; last starts at -1 so the first hit never
                // counts as one.
                twice = twice || texel < last;
                last = texel;
                seen.insert(texel);
            }
            const std::string where = tex.name + " from " + std::to_string(start);
            EXPECT_FALSE(atEnd) << where << ": its text reaches an end of its panel";
            EXPECT_FALSE(twice) << where << ": its text shows twice";
            // Equal sets mean no inked column was missed. This needs at least one sample to each
            // texel, so kSamples must grow with a wider texture.
            EXPECT_EQ(seen, ink) << where << ": its text is cut";
        }
    }
}

}  // namespace
