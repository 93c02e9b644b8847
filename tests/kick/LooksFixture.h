#pragma once
#include <gtest/gtest.h>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/KitAndSkinHelper.h"
#include "content/BodyRig.h"
#include "content/PlayerTemplates.h"
#include "core/BasePlayer.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/math/Random.h"
#include "kick/BatchPlayer.h"
#include "looks/SetClothes.h"
#include "looks/SetNumber.h"
#include "looks/SetSkin.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "support/TestSupport.h"

// A kick's session in a world of its own, and the playing bodies the scene set-up would place.
class LooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());  // the graphics grade is read from the settings store
        GamePhysics::setUp();
        engine::Random::InitState(7);
        session = world.createObject("KickSession")->addComponent<KickSession>();
    }

    // A field player of a side, listed with it as the set-up lists them; he dresses when he starts.
    engine::GameObject* body(bool isFriend) {
        engine::GameObject* go = buildFieldPlayer(world);
        go->getComponent<BasePlayer>()->setIsFriend(isFriend);
        if (session) (isFriend ? session->teamMates : session->enemeys).emplace_back(go);
        return go;
    }
    static engine::SkinnedMeshRenderer* merged(engine::GameObject* body) {
        return body->transform()
            ->find(BodyPaths::MODEL)
            ->gameObject()
            ->getComponent<engine::SkinnedMeshRenderer>();
    }
    static engine::MeshRenderer* head(engine::GameObject* body) {
        return body->transform()
            ->find(BodyPaths::HEAD_MESH)
            ->gameObject()
            ->getComponent<engine::MeshRenderer>();
    }
    static void league(int myKit, int enemeyKit) {
        KickSession::mode = KickGameMode::LEAGUE;
        K4RLeagueMatch& match = K4RLeagueMatch::create({}, {}, 0);
        match.myKit = myKit;
        match.enemeyKit = enemeyKit;
    }

    platform::test::TempDir dir;
    engine::World world;
    KickSession* session = nullptr;
};
