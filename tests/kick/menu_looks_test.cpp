#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "career/K4RGlobalSession.h"
#include "content/BallTemplate.h"
#include "content/Templates.h"
#include "core/Ball.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"
#include "kick/BigShirt.h"
#include "kick/PlayerFakeShadow.h"
#include "looks/PlayerColors.h"
#include "looks/PlayerModel.h"

namespace {

// A team's menu player is the same on every visit; a random one of the team may differ but keeps the
// team's kit and the beard it had.
TEST_F(LooksTest, AMenuModelLoadsATeamsPlayerTheSameEveryTimeAndWearsIt) {
    engine::GameObject* figure = buildPlayerBody(world);
    auto* model = figure->addComponent<PlayerModel>();
    model->isMyPlayer = false;
    auto looks = [model] {
        return std::vector<int>{model->kit,       model->shoes,  model->hairStyle,
                                model->hairColor, model->number, model->skin};
    };
    model->loadPlayerByTeam(10037);
    std::vector<int> first = looks();
    model->loadPlayerByTeam(10037);
    EXPECT_EQ(looks(), first);
    EXPECT_GE(model->skin, 4);  // a dark-skinned team
    EXPECT_GE(model->number, 2);
    EXPECT_LT(model->number, 22);
    model->beardStyle = 2;
    model->loadPlayerByTeamRandom(10001);
    EXPECT_EQ(model->beardStyle, 2);
    EXPECT_LT(model->skin, 4);

    model->kit = 23;
    model->refreshView();
    auto* clothes = figure->getComponent<SetClothes>();
    EXPECT_EQ(clothes->bodyRender->materialFor(0)->mainTexture(),
              engine::MaterialAssets::load("kits/Mats/23/body")->mainTexture());
    EXPECT_EQ(clothes->legRender2->materialFor(0)->mainTexture(),
              engine::MaterialAssets::load("kits/Mats/23/leg")->mainTexture());
    auto* skin = figure->getComponent<SetSkin>();
    const engine::Color tone =
        figure->getComponent<PlayerColors>()->skinColors[static_cast<std::size_t>(model->skin)];
    EXPECT_EQ(skin->handRender1->materialFor(0)->getColor(engine::Material::kSkinColor), tone);
    EXPECT_EQ(skin->armRender2->materialFor(0)->getColor(engine::Material::kSkinColor), tone);
    EXPECT_EQ(head(figure)->sharedMaterials().size(), 2u);
}

// The first change swings the shirt to 0.65 of its amplitude, later ones to all of it; it settles.
TEST_F(LooksTest, TheBigShirtSwingsLessTheFirstTime) {
    K4RGlobalStatusVO career;
    career.playerName = "ADA";
    career.myNumber = 14;
    K4RGlobalCookie::setCurrentLeagueData(career);
    engine::GameObject* go = world.createObject("BigShirt");
    auto* shirt = go->addComponent<BigShirt>();
    shirt->trans = go->transform();
    world.step();  // started, then one frame of settling
    EXPECT_FLOAT_EQ(shirt->_currentMax, 9.75f - engine::Time::deltaTime() * shirt->dccSpd);
    K4RGlobalSession::instance()->onNumberChange.invoke();  // still swinging: no restart
    EXPECT_LT(shirt->_currentMax, 9.75f);
    world.runFrames(200);
    EXPECT_EQ(shirt->_currentMax, 0.0f);
    K4RGlobalSession::instance()->onNameChange.invoke();
    EXPECT_FLOAT_EQ(shirt->_currentMax, 15.0f);
    world.destroyImmediate(go);
    K4RGlobalSession::instance()->onNameChange.invoke();  // unsubscribed
}

// The flat shadow follows its player on the ground and steps aside near the ball while it is touched.
TEST_F(LooksTest, AFlatShadowNearTheBallHidesWhileTheBigBallIsTouched) {
    registerTemplates(world);
    auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
    engine::GameObject* ball = world.instantiate(kBallTemplate);
    objects->ball = ball->getComponent<Ball>();
    ball->transform()->setPosition({0, 0.11f, 0});
    auto shadowAt = [&](engine::Vector3 at) {
        engine::GameObject* player = world.createObject("player");
        player->transform()->setPosition(at);
        auto* s = world.createObject("shadow")->addComponent<PlayerFakeShadow>();
        s->target = player->transform();
        s->playerTrans = player->transform();
        return s;
    };
    PlayerFakeShadow* near = shadowAt({2, 0, 0});
    PlayerFakeShadow* far = shadowAt({0, 0, 3});
    world.step();
    EXPECT_FLOAT_EQ(near->transform()->position().y, PlayerFakeShadow::HEIGHT);
    EXPECT_FLOAT_EQ(near->transform()->position().x, 2.0f);
    session->onTouchBigBallStart.invoke();
    EXPECT_FALSE(near->gameObject()->activeSelf());
    EXPECT_TRUE(far->gameObject()->activeSelf());
    session->onTouchBigBallEnd.invoke();
    EXPECT_TRUE(near->gameObject()->activeSelf());
    engine::Ref<PlayerFakeShadow> alive = near;
    world.destroyImmediate(near->target->gameObject());
    world.step();
    EXPECT_FALSE(alive);  // gone with its player
}

// Painting a number into a kit texture stays inside the texture, whatever its size.
TEST_F(LooksTest, APaintedNumberStaysInsideTheKitTexture) {
    KickSession::mode = KickGameMode::LEAGUE;
    engine::GameObject* b = body(true);
    auto* number = b->getComponent<SetNumber>();
    number->currentNumber = 10;
    engine::Texture2D small(128, 128, engine::TextureFormat::RGB24);
    number->combineNumber(small);  // every pixel would land outside: none is written
    for (engine::Color32 c : small.getPixels32())
        ASSERT_EQ(c, (engine::Color32{0, 0, 0, 255}));
    engine::Texture2D large(1024, 1024, engine::TextureFormat::RGB24);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
            large.setPixel32(x, y, {255, 0, 0, 255});
    number->combineNumber(large);
    int painted = 0;
    for (engine::Color32 c : large.getPixels32())
        painted += c.r != 255;
    EXPECT_GT(painted, 500);
    EXPECT_EQ(large.getPixel32(0, 0), (engine::Color32{255, 0, 0, 255}));
}

}  // namespace
