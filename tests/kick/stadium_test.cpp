/*
 * Runs the scene pieces around a kick in a live test world: the ground's material, the detailed
 * pitch, the crowd, the stands and seats, and the screenshot share. A test first sets the shared
 * state that the component reads, such as the level data, the replay data or the cookies, then
 * adds the component and steps the world so that it can start. From there the test acts through
 * session events, the replay's frame or direct calls, and reads the outcome back from renderers,
 * meshes, velocities or sound counts. Much of that state is static, so its value must be in place
 * before the component's first frame.
 */
#include <gtest/gtest.h>

#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "content/Stadium.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "kick/FiledLoader.h"
#include "kick/GroundManager.h"
#include "kick/SetChampionScene.h"
#include "kick/StadiumParts.h"
#include "kick/TestCrowd.h"
#include "levelgen/LevelDataGenerator.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "support/KickSceneFixture.h"
#include "support/TestSupport.h"
#include "ui/ScreenShotViews.h"

using engine::Vector3;

namespace {

class StadiumTest : public KickSceneTest {
protected:
    // The data folder is set before the base set-up, so that whatever the base reads or saves
    // through it already lands in this test's temporary folder.
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());
        KickSceneTest::SetUp();
    }
    // Looked up anew on each call, so a check sees the renderer's material as it is at that
    // moment. The scene must already hold an object named "Ground".
    engine::MeshRenderer* ground() { return world.find("Ground")->getComponent<engine::MeshRenderer>(); }
    // The tests compare this pointer with the renderer's own, not the contents, so they rest on
    // the loader handing out one shared material per path.
    static std::shared_ptr<engine::Material> groundMat(const std::string& path) {
        return engine::MaterialAssets::load("grounds/" + path);
    }

    platform::test::TempDir dir;
};

// The kick's ground, ids below 2 shown as ground 1; the close-up shade while the big ball is touched.
TEST_F(StadiumTest, TheGroundShowsTheKicksGroundAndItsCloseUpShade) {
    struct Case {
        int id;
        const char* shown;
    };
    // The order matters: the last case leaves groundID at 3, and the second half of the test
    // expects the materials ending in 3.
    for (const Case& c : {Case{0, "groundMat1"}, {1, "groundMat1"}, {3, "groundMat3"}}) {
        LevelDataGenerator::data()->groundID = c.id;
        auto* manager = world.find("Ground")->addComponent<GroundManager>();
        world.runFrames(1);
        EXPECT_EQ(ground()->sharedMaterial(), groundMat(c.shown)) << c.id;
        // Removed at once rather than at the end of a frame, so the next manager doesn't share the
        // ground with the old one.
        world.destroyImmediate(manager);
    }
    auto* manager = world.find("Ground")->addComponent<GroundManager>();
    world.runFrames(1);
    EXPECT_EQ(GroundManager::instance(), manager);
    session->onTouchBigBallStart.invoke();
    EXPECT_EQ(ground()->sharedMaterial(), groundMat("groundMatBig3"));
    session->onTouchBigBallEnd.invoke();
    EXPECT_EQ(ground()->sharedMaterial(), groundMat("groundMat3"));
    manager->useCeleGround();
    EXPECT_EQ(ground()->sharedMaterial(), groundMat("groundMatCele3"));
    // The celebration-free groundMat3 was what the first start showed, so a second full set-up
    // would be seen here as a change of material.
    manager->init();  // once per ground only
    EXPECT_EQ(ground()->sharedMaterial(), groundMat("groundMatCele3"));
}

// The id comes from the recorded data, not from the level data, once isReplay is set. Both are set
// before the manager is added, because it picks the material when it starts.
TEST_F(StadiumTest, AReplayShowsTheRecordedGround) {
    K4RReplayManager::data().groundID = 4;
    KickSession::isReplay = true;
    world.find("Ground")->addComponent<GroundManager>();
    world.runFrames(1);
    EXPECT_EQ(ground()->sharedMaterial(), groundMat("groundMat4"));
}

// One detailed pitch across kicks at the same detail; another detail replaces it. It shows only while
// the big ball is touched.
TEST_F(StadiumTest, TheDetailedPitchIsKeptAcrossKicksAndReplacedForAnotherDetail) {
    registerStadiumTemplates(world);
    auto loader = [&] {
        engine::GameObject* go = world.createObject("FiledLoader");
        // The object is switched off while the loader is added and given its two templates, so the
        // loader first wakes with both names in place.
        go->setActive(false);
        auto* l = go->addComponent<FiledLoader>();
        l->normalTemplate = kFiledHighTemplate;
        l->lowTemplate = kFiledLowTemplate;
        go->setActive(true);
        return go;
    };
    engine::GameObject* first = loader();
    world.runFrames(1);
    // The loader's static reference is copied here, to tell later whether the same pitch was kept
    // (equal) or destroyed (the copy tests false).
    engine::Ref<engine::GameObject> pitch = FiledLoader::filed;
    ASSERT_TRUE(pitch);
    EXPECT_EQ(pitch->name(), "FiledHigh");
    EXPECT_FALSE(pitch->activeSelf());
    session->onTouchBigBallStart.invoke();
    EXPECT_TRUE(pitch->activeSelf());
    session->onTouchBigBallEnd.invoke();
    EXPECT_FALSE(pitch->activeSelf());
    // Destroying the loader must not take the pitch along: it belongs to the static reference, not
    // to the loader's object.
    world.destroy(first);  // the next kick's loader finds the pitch kept
    world.runFrames(1);
    loader();
    world.runFrames(1);
    EXPECT_EQ(FiledLoader::filed, pitch);

    world.setDeveloperMode(true);  // low detail in the editor at graphics quality 1
    Cookie::setGraphicQuality(1);
    loader();
    world.runFrames(1);
    // The old pitch is really destroyed, not just hidden, so two pitches never pile up when the
    // detail changes.
    EXPECT_FALSE(pitch);
    ASSERT_TRUE(FiledLoader::filed);
    EXPECT_EQ(FiledLoader::filed->name(), "FiledLow");
}

// In a replay the crowd cheers from the frame after the recorded goal, and never without one.
TEST_F(StadiumTest, TheCrowdCheersOneFrameAfterTheRecordedGoal) {
    buildStadium(world);
    world.runFrames(1);
    auto* crowd = world.findObjectOfType<TestCrowd>();
    ASSERT_TRUE(crowd && crowd->crowdMat && crowd->goalTex);
    for (auto* r : crowd->gameObject()->getComponentsInChildren<engine::MeshRenderer>()) {
        ASSERT_TRUE(r->propertyBlock().getFloat(engine::Material::kTimeOffset));
        EXPECT_TRUE(r->propertyBlock().getInt(engine::Material::kStartFrame));
    }
    KickSession::isReplay = true;
    ReplayLog* replay = record();
    // Goal frame 0 stands for a recording without a goal, so frames 31 and 60 must keep the normal
    // texture in that round.
    for (int goalFrame : {0, 30}) {
        K4RReplayManager::data().goalFrame = goalFrame;
        for (int frame : {29, 30, 31, 60}) {
            replay->setCurrentFrame(frame);
            world.runFrames(1);
            // With the goal at 30, frames 29 and 30 are still calm and 31 and 60 cheer. The goal's
            // own frame doesn't count yet.
            bool cheering = goalFrame > 0 && frame >= 31;
            EXPECT_EQ(crowd->crowdMat->mainTexture(), cheering ? crowd->goalTex : crowd->normalTex)
                << goalFrame << " " << frame;
        }
    }
    // The flag is static and would otherwise outlast this test's world.
    KickSession::isReplay = false;
}

// The stands' pieces become one mesh where they stood; the seats take half the ball's pace.
TEST_F(StadiumTest, StandsMergeIntoOneMeshAndSeatsHalveTheBallsPace) {
    engine::GameObject* stands = world.createObject("Stands");
    stands->addComponent<engine::MeshFilter>();
    stands->addComponent<engine::MeshRenderer>();
    for (float x : {-2.0f, 2.0f}) {
        engine::GameObject* piece = world.createObject("piece");
        piece->transform()->setParent(stands->transform(), false);
        piece->transform()->setLocalPosition({x, 0, 0});
        piece->addComponent<engine::MeshFilter>()->mesh = engine::primitives::box();
        piece->addComponent<engine::MeshRenderer>();
    }
    // The stands move after the pieces are attached, so the pieces travel with them and the merge
    // has to work in the stands' own space: the centre's x stays 0.
    stands->transform()->setPosition({0, 0, 60});
    stands->addComponent<CombineMesh>();
    world.runFrames(1);
    auto merged = stands->getComponent<engine::MeshFilter>()->mesh;
    ASSERT_TRUE(merged);
    // Two boxes of 24 vertices each, four for each of the six faces, give 48.
    EXPECT_EQ(merged->vertices().size(), 48u);
    EXPECT_NEAR(merged->bounds().center.x, 0, 1e-4f);
    // The centres are 4 apart and each unit box adds half its width at its outer end: from -2.5 to
    // 2.5 is 5.
    EXPECT_NEAR(merged->bounds().size().x, 5, 1e-4f);
    // The pieces stay as children but must not draw, or each would show twice, once by itself and
    // once in the merged mesh.
    for (int i = 0; i < stands->transform()->childCount(); ++i)
        EXPECT_FALSE(
            stands->transform()->child(i)->gameObject()->getComponent<engine::MeshRenderer>()->enabled());

    engine::GameObject* seats = world.createObject("seats");
    seats->transform()->setPosition({0, 2, 30});
    seats->addComponent<engine::BoxCollider>()->setSize({6, 4, 1});
    seats->addComponent<SeatCollider>();
    shoot({0, 2, 25}, {0, 0, 20}, {}, false);
    Vector3 before;
    ASSERT_TRUE(runUntil(
        [&] {
            // Keeps the last pace before the touch. The shot starts at 20, so after halving it is
            // no longer above 10 and can't overwrite the kept value. Half is under the 0.6 limit,
            // which leaves room for small losses, and the absolute value lets a ball that bounces
            // back count too.
            if (body->velocity().z > 10) before = body->velocity();
            return std::abs(body->velocity().z) < before.z * 0.6f;
        },
        60));
    EXPECT_LT(body->velocity().magnitude(), before.magnitude() * 0.6f);
}

// Share twice quickly: one screenshot.
TEST_F(StadiumTest, PressingShareTwiceTakesOneScreenshot) {
    K4RGlobalCookie::setCurrentLeagueData({});
    auto* scene = world.createObject("SetChampionScene")->addComponent<SetChampionScene>();
    world.runFrames(1);
    // Both presses come before any frame runs, so the second one meets a shot that is still under
    // way.
    scene->onScreenShot();
    scene->onScreenShot();
    world.runFrames(1);
    EXPECT_EQ(world.findObjectsOfType<SaveScreenShotView>().size(), 1u);
    EXPECT_EQ(sounds->count(SoundManager::screenShot), 1);
    world.runFrames(2);
    // The shot has ended and its frame is gone, so the next press is free to start a new one. The
    // count of 2 below proves that the guard lets go again.
    EXPECT_FALSE(scene->shotScreenCor);
    EXPECT_FALSE(world.findObjectOfType<ScreenShotFrame>());
    world.findObjectOfType<SaveScreenShotView>()->clickClose();
    scene->onScreenShot();
    world.runFrames(1);
    EXPECT_EQ(sounds->count(SoundManager::screenShot), 2);
}

}  // namespace
