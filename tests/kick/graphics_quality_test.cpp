// The graphics grade reaches what the kick scene and the hub hold: the gameplay cameras' fast
// anti-aliasing, the scene's post-processing, the sun's shadows, the flat shadows under the ball and the
// bodies, and the hub camera's layer, which follows a change in the settings in the next frame.
#include <gtest/gtest.h>

#include <tuple>

#include "career/Cookie.h"
#include "core/ABaseCam.h"
#include "core/BallFakeShadow.h"
#include "core/KickSceneInit.h"
#include "engine/graphics/Light.h"
#include "kick/KickFlowTest.h"
#include "kick/PlayerFakeShadow.h"
#include "services/QualityComponents.h"
#include "services/QualityTargets.h"

namespace {

class GraphicsQuality : public KickFlowTest {
protected:
    void TearDown() override {
        QualityForFastAA2::needRefresh = false;
        KickFlowTest::TearDown();
    }
    engine::Light& sun() const { return *world->find("Sun")->getComponent<engine::Light>(); }
    PostProcessVolume& volume() const {
        return *world->find("PostProcess")->getComponent<PostProcessVolume>();
    }
    // The layers of the enabled gameplay camera and of the others.
    std::tuple<bool, int> layers() const {
        const ABaseCam* on = KickSceneInit::enabledCam();
        bool enabledOn = false;
        int othersOn = 0;
        for (ABaseCam* cam : world->findObjectsOfType<ABaseCam>()) {
            auto* layer = cam->getComponent<PostProcessLayer>();
            if (!layer) continue;
            if (cam == on)
                enabledOn = layer->enabled();
            else
                othersOn += layer->enabled();
        }
        return {enabledOn, othersOn};
    }
};

TEST_F(GraphicsQuality, EachGradeReachesTheKickScenesCamerasLightVolumeAndShadows) {
    struct Case {
        int grade;
        engine::LightShadows shadows;
        bool fastAA, post, fakeShadows;
    };
    for (Case c : {Case{3, engine::LightShadows::Soft, true, true, false},
                   Case{2, engine::LightShadows::Hard, false, false, false},
                   Case{1, engine::LightShadows::None, false, false, true}}) {
        Cookie::setGraphicQuality(c.grade);
        kick(freeKick());
        ASSERT_NE(KickSceneInit::enabledCam(), nullptr) << c.grade;
        EXPECT_EQ(sun().shadows, c.shadows) << c.grade;
        EXPECT_EQ(volume().enabled(), c.post) << c.grade;
        EXPECT_EQ(layers(), std::make_tuple(c.fastAA, 0)) << c.grade;
        EXPECT_EQ(find<BallFakeShadow>() != nullptr, c.fakeShadows) << c.grade;
        const auto bodies = world->findObjectsOfType<PlayerFakeShadow>();
        EXPECT_EQ(bodies.size(), c.fakeShadows ? session().teamMates.size() + session().enemeys.size() + 1 +
                                                     session().walls.size()
                                               : 0u)
            << c.grade;
    }
}

TEST_F(GraphicsQuality, TheHubCameraFollowsAChangeOfGradeInTheNextFrame) {
    Cookie::setGraphicQuality(2);
    sim().init(5, 10000, "Ada", 0);
    world->loadScene(SceneNames::LEAGUE_SCENE);
    world->runFrames(2);
    auto* layer = world->find("Main Camera")->getComponent<PostProcessLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->enabled());
    Cookie::setGraphicQuality(1);
    QualityForFastAA2::needRefresh = true;  // as the settings screen does
    world->step();
    EXPECT_FALSE(layer->enabled());
    EXPECT_FALSE(QualityForFastAA2::needRefresh);
}

}  // namespace
