// Graphics quality, permissions and vibration.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/graphics/Light.h"
#include "platform/DataFolder.h"
#include "platform/Permissions.h"
#include "platform/SettingsStore.h"
#include "services/GraphicQuality.h"
#include "services/PermissionAsker.h"
#include "services/QualityComponents.h"
#include "services/QualityTargets.h"
#include "services/SimpleStoragePermission.h"
#include "services/VibrationInit.h"
#include "support/TestSupport.h"

namespace {

class DeviceServices : public ::testing::Test {
protected:
    // The data folder's root, the shared settings store and the refresh flag are static and
    // outlive a test. They are reset on both sides, so a grade or permission stored by one test
    // does not reach the next.
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());
        platform::SettingsStore::resetShared();
        QualityForFastAA2::needRefresh = false;
    }
    void TearDown() override {
        QualityForFastAA2::needRefresh = false;
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
    }
    void grade(int g) { platform::SettingsStore::shared().setInt(GraphicQuality::PREFERENCE, g); }

    // Declared before the world, so the world is destroyed first.
    platform::test::TempDir dir;
    engine::World world;
};

TEST(GraphicQualityRules, SwitchesByGrade) {
    struct Case {
        int grade;
        bool post, fastAA, shadow, soft, kitNumber, receive;
    };
    // Grades 0 and 4 lie outside the three real ones and get a mix: hard shadows, kit numbers and
    // received shadows, but none of the switches that need exactly 3. Grade 2 has hard shadows
    // alone, grade 1 nothing.
    for (const Case& c :
         {Case{1, false, false, false, false, false, false}, Case{2, false, false, true, false, false, false},
          Case{3, true, true, true, true, true, true}, Case{0, false, false, true, false, true, true},
          Case{4, false, false, true, false, true, true}}) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(GraphicQuality::havePostProcess(c.grade), c.post);
        EXPECT_EQ(GraphicQuality::haveFastAA(c.grade), c.fastAA);
        EXPECT_EQ(GraphicQuality::haveDynamicShadow(c.grade), c.shadow);
        EXPECT_EQ(GraphicQuality::haveDynamicSoftShadow(c.grade), c.soft);
        EXPECT_EQ(GraphicQuality::haveOpponentKitNumber(c.grade), c.kitNumber);
        EXPECT_EQ(GraphicQuality::recieveShadow(c.grade), c.receive);
    }
}

TEST_F(DeviceServices, TheStoredGradeReachesCamerasLightsAndVolumes) {
    EXPECT_EQ(GraphicQuality::grade(), GraphicQuality::HIGH);  // never set
    grade(2);
    engine::GameObject* cam = world.createObject("Camera");
    auto* fastAA = cam->addComponent<PostProcessLayer>();
    cam->addComponent<QualityForFastAA>();
    engine::GameObject* cam2 = world.createObject("Camera2");
    auto* layer2 = cam2->addComponent<PostProcessLayer>();
    // Starts off, so finding it on after the step proves that QualityForFastAA2 switched it on.
    // Its rule is not haveFastAA, which is false at grade 2: this layer is on at 2 and off at 1.
    layer2->setEnabled(false);
    cam2->addComponent<QualityForFastAA2>();
    engine::GameObject* volumeObject = world.createObject("Volume");
    auto* volume = volumeObject->addComponent<PostProcessVolume>();
    volumeObject->addComponent<QualityForPostProcess>();
    engine::GameObject* sun = world.createObject("Sun");
    auto* shadows = sun->addComponent<engine::Light>();
    sun->addComponent<QualityForLights>();
    world.step();
    EXPECT_TRUE(fastAA->enabled()) << "left as it was: no fast anti-aliasing at grade 2";
    EXPECT_TRUE(layer2->enabled());
    EXPECT_FALSE(volume->enabled());
    EXPECT_EQ(shadows->shadows, engine::LightShadows::Hard);

    cam->setActive(false);
    EXPECT_FALSE(fastAA->enabled()) << "off with its camera";

    // Down to low in the settings: the second camera's layer follows in the next frame, the light not.
    grade(1);
    // Storing a grade does not by itself reach components that have already applied one. This flag
    // makes the second camera's component read it again, and is cleared once used; the light has
    // no such path and keeps its hard shadows.
    QualityForFastAA2::needRefresh = true;
    world.step();
    EXPECT_FALSE(layer2->enabled());
    EXPECT_FALSE(QualityForFastAA2::needRefresh);
    EXPECT_EQ(shadows->shadows, engine::LightShadows::Hard);
    grade(3);
    // Activating the camera applies the new grade at once, with no step in between.
    cam->setActive(true);
    EXPECT_TRUE(fastAA->enabled());
}

TEST_F(DeviceServices, LowGradesGetFakeShadowsThatFollow) {
    world.registerTemplate("prefabs/FakeShadow",
                           [](engine::World& w) { return w.createObject("FakeShadow"); });
    // Both passes share one world. The grade 2 objects stay in it, but they made no shadows, so
    // the two found at grade 1 belong to that pass alone.
    for (int g : {2, 1}) {
        grade(g);
        engine::GameObject* ball = world.createObject("Ball");
        ball->transform()->setPosition({1, 3, 2});
        ball->addComponent<QualityForFakeBallShadow>()->shadowTemplate = "prefabs/FakeShadow";
        engine::GameObject* player = world.createObject("Player");
        engine::GameObject* hips = world.createObject("Hips");
        hips->transform()->setParent(player->transform());
        hips->transform()->setPosition({-4, 1, 5});
        auto* playerShadow = player->addComponent<QualityForFakePlayerShadow>();
        playerShadow->shadowTemplate = "prefabs/FakeShadow";
        // The shadow takes its place from the hips but is parented to the player, which is why x
        // is -4 below while the parent is the player's transform.
        playerShadow->root = hips->transform();
        world.runFrames(2);
        std::vector<engine::GameObject*> fakes;
        for (ShadowFollow* f : world.findObjectsOfType<ShadowFollow>())
            fakes.push_back(f->gameObject());
        if (g == 2) {
            EXPECT_TRUE(fakes.empty()) << "real-time shadows at grade 2";
            continue;
        }
        ASSERT_EQ(fakes.size(), 2u);
        EXPECT_EQ(fakes[0]->transform()->position().x, 1);
        // The height is fixed just above the ground and does not come from the ball, which is at y
        // = 3.
        EXPECT_NEAR(fakes[0]->transform()->position().y, 0.01f, 1e-6);
        EXPECT_EQ(fakes[1]->transform()->position().x, -4);
        EXPECT_EQ(fakes[1]->transform()->parent(), player->transform()) << "it goes with its player";
        ball->transform()->setPosition({2, 5, 2});
        world.step();
        EXPECT_EQ(fakes[0]->transform()->position().x, 2) << "it follows";
        world.destroy(ball);
        // The shadow is a separate object, so it needs frames after the ball's destruction to
        // remove itself. The one left is the player's.
        world.runFrames(2);
        EXPECT_EQ(world.findObjectsOfType<ShadowFollow>().size(), 1u) << "a shadow goes with its ball";
    }
}

TEST_F(DeviceServices, AHeldPermissionAnswersAtOnceAndAskedOnesLater) {
    std::vector<bool> answers;
    // With nothing stored the permission counts as held: the callback runs inside create, before
    // any step, and no object is left to wait.
    SimpleStoragePermission::create([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(world.find("SimpleStoragePermission"));

    platform::SettingsStore::shared().setString(
        platform::Permissions::settingKey(PermissionAsker::WRITE_EXTERNAL_STORAGE), "ask");
    SimpleStoragePermission::create([&answers](bool ok) { answers.push_back(ok); });
    // A second request made during the wait must not replace the first callback. Both are
    // answered, which with the immediate answer above makes three.
    SimpleStoragePermission::create([&answers](bool ok) { answers.push_back(ok); });  // while the first waits
    world.runFrames(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(world.find("SimpleStoragePermission"));
}

TEST_F(DeviceServices, ADeniedStoragePermissionAnswersNoAndItsObjectStays) {
    platform::SettingsStore::shared().setString(
        platform::Permissions::settingKey(PermissionAsker::WRITE_EXTERNAL_STORAGE), "denied");
    // An optional tells "answered no" from "not answered yet", which a plain bool could not.
    std::optional<bool> answer;
    SimpleStoragePermission::create([&answer](bool ok) { answer = ok; });
    world.runFrames(3);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_TRUE(world.find("SimpleStoragePermission"));

    // The stored setting is still "denied" and the earlier object still exists, so a yes here can
    // come from developer mode alone.
    world.setDeveloperMode(true);  // a development run never asks
    answer.reset();
    SimpleStoragePermission::create([&answer](bool ok) { answer = ok; });
    world.runFrames(2);
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(DeviceServices, VibrationIsPreparedByAShortLivedObject) {
    VibrationInit::init();
    EXPECT_TRUE(world.find("VibrationInit"));
    // The object outlives init itself and removes itself within two frames.
    world.runFrames(2);
    EXPECT_FALSE(world.find("VibrationInit"));
}

}  // namespace
