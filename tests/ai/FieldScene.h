#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BaseAI.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "kick/KickFlowTest.h"

// A real "KickScene" with every field player on his real states, the ball scripted by the test: placed
// and struck as a shot would leave it, nobody at the controls.
class FieldScene : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        engine::Random::InitState(7);
    }

    // A kick of the shared formation (kicker, two team-mates, three opponents, a keeper).
    static KickLevelData normalKick(KickType kind = KickType::NORMAL,
                                    ShootType shot = ShootType::WAIT_BALL_TO_SHOOT) {
        KickLevelData d;
        d.haveKeeper = true;
        d.kickType = kind;
        d.shootType = shot;
        d.camType = CamType::FORWARD;
        d.ballPos = {0.1f, 0, 0.5f};
        d.canHaveBullEye = false;
        d.friends = {{-0.6f, 0, 0.35f}, {0.7f, 0, 0.2f}};
        d.enemeys = {{-0.45f, 0, 0.3f}, {0.5f, 0, 0.12f}, {-0.1f, 0, 0.08f}};
        return d;
    }

    static APlayer& body(const engine::Ref<engine::GameObject>& go) { return *go->getComponent<APlayer>(); }
    static APlayer& mate(std::size_t i) { return body(session().teamMates.at(i)); }
    static APlayer& enemey(std::size_t i) { return body(session().enemeys.at(i)); }

    template <class T>
    static bool runs(const APlayer& p) {
        const BaseAI* ai = p.currentAI.get();
        return ai && typeid(*ai) == typeid(T);
    }
    static std::string stateName(const APlayer& p) {
        const BaseAI* ai = p.currentAI.get();
        return ai ? typeid(*ai).name() : "none";
    }

    static BallBody& ballBody() { return *Ball::instance()->getComponent<BallBody>(); }
    static engine::Vector3 ballPos() { return Ball::instance()->transform()->position(); }

    // The ball put at `at` with `velocity`, as a shot leaves it, and the kick in free play after it.
    static void strike(engine::Vector3 at, engine::Vector3 velocity) {
        BallBody& b = ballBody();
        b.setKinematic(false);
        b.setPosition(at);
        b.setVelocity(velocity);
        b.setAngularVelocity({0, 0, 0});
        Ball::instance()->reset();
        KickSession& s = session();
        s.setPlaying(true);
        s.isFirstBallReady = true;
        s.shootedNum += 1;
        s.shootTime = engine::Time::time();
        s.playerControlTime += 1;
    }

    // A player placed at `at` facing `facing`, standing still.
    static void place(APlayer& p, engine::Vector3 at, engine::Vector3 facing = {0, 0, 1}) {
        p.transform()->setPosition(at);
        p.transform()->setRotation(engine::Quaternion::LookRotation(facing));
        if (p.rig) {
            p.rig->setPosition(at);
            p.rig->setVelocity({0, 0, 0});
        }
    }

    static bool finite(engine::Vector3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
};
