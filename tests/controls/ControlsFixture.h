/*
 * Gives the controls tests a kick scene they can fill by hand, with simple capsule players in
 * place of full templates. SetUp adds a camera with known bounds and the status component to the
 * base scene; a test then calls addPlayer and placeBall to arrange a situation and steps the
 * world. The session's lists are filled along the way, so code that searches for team-mates or
 * opponents finds these players. WarningLog and isFinite help to check the outcome.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSceneInit.h"
#include "core/Layers.h"
#include "core/UTags.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/KickSceneFixture.h"

// Warnings and errors while alive.
class WarningLog {
public:
    WarningLog() {
        // Setting a listener hands back the one it replaces, which the destructor restores. Nested
        // logs must therefore be destroyed in reverse order, as scopes do.
        previous_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Debug) lines.emplace_back(text);
        });
    }
    ~WarningLog() { engine::Log::setListener(previous_); }
    // The listener holds this object's address, and a copy's destructor would restore the old
    // listener a second time.
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    bool has(std::string_view part) const {
        for (const std::string& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Listener previous_;
};

// A gameplay camera with fixed ground bounds, a forward or a corner one.
class TestCam : public ACam {
public:
    bool cornor = false;
    void setBounds(float minX, float maxX, float minZ) {
        _minX = minX;
        _maxX = maxX;
        _minZ = minZ;
    }
    bool isCornorCam() const override { return cornor; }
};

// One NaN or infinite component is enough to make the whole vector fail.
inline bool isFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The kick scene of KickSceneTest (pitch, goal, ball, session under real Bullet) with bare players: a
// kinematic capsule 1.8 m tall with an APlayer body, on his side's layer and in the session's lists, and a
// forward camera that sees the whole half.
class ControlsTest : public KickSceneTest {
protected:
    enum class Side { FRIEND, ENEMEY, KEEPER };

    void SetUp() override {
        // The base set-up comes first because everything below is created in its world.
        KickSceneTest::SetUp();
        engine::GameObject* camObject = world.createObject("ForwardCam");
        camObject->addComponent<engine::Camera>();
        cam = camObject->addComponent<TestCam>();
        cam->setBounds(-24, 24, -20);
        world.createObject("KickSceneInit")->addComponent<KickSceneInit>()->enableCam = cam;
        status = world.createObject("KickPlayersStatus")->addComponent<KickPlayersStatus>();
    }

    APlayer* addPlayer(Side side, engine::Vector3 at, float yaw = 0, float tall = 1.8f) {
        engine::GameObject* go = world.createObject(side == Side::KEEPER ? "keeper" : "player");
        // Stays inactive until its components, tag, layer and fields are all in place, so that it
        // isn't active half built.
        go->setActive(false);
        go->setTag(side == Side::KEEPER ? UTags::KEEPER : UTags::PLAYER);
        go->transform()->setPosition(at);
        go->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
        auto* rig = go->addComponent<engine::Rigidbody>();
        // Kinematic, so neither gravity nor a hit from the ball moves him from where the test put
        // him.
        rig->setIsKinematic(true);
        auto* capsule = go->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(0.3f);
        capsule->setHeight(tall);
        // Half the height up, so the capsule stands on the object's position: at 1.8 m tall its
        // centre is at 0.9 and it spans 0 to 1.8.
        capsule->setCenter({0, tall / 2, 0});
        engine::GameObject* armature = world.createObject("Armature");
        armature->transform()->setParent(go->transform(), false);
        auto* player = go->addComponent<APlayer>();
        player->armatureTrans = armature->transform();
        player->playerTall = tall;
        player->isKeeper = side == Side::KEEPER;
        player->setIsFriend(side == Side::FRIEND);
        const char* layer = side == Side::FRIEND   ? Layers::FRIEND
                            : side == Side::ENEMEY ? Layers::ENEMEY
                                                   : Layers::KEEPER;
        go->setLayer(Layers::getLayerMask(layer));
        go->setActive(true);
        // A team-mate goes into one list and an opponent into two. The keeper joins only the
        // combined list and becomes the scene's keeper, replacing any added before.
        if (side == Side::FRIEND) {
            session->teamMates.emplace_back(go);
        } else if (side == Side::ENEMEY) {
            session->enemeys.emplace_back(go);
            session->enemeysAndKeeper.emplace_back(go);
        } else {
            objects->keeper = go;
            session->enemeysAndKeeper.emplace_back(go);
        }
        return player;
    }

    // Leaving out the velocity stops the ball, so motion from an earlier placement doesn't carry
    // over.
    void placeBall(engine::Vector3 at, engine::Vector3 velocity = {}) {
        body->setPosition(at);
        body->setVelocity(velocity);
    }

    TestCam* cam = nullptr;
    KickPlayersStatus* status = nullptr;
};
