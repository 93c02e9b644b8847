// The scorer's grass trails are the kick scene's own: built hidden with it, shown by a slide without making
// anything, and shown again from their start under the next scorer's boots once hidden (as a replay
// starting over hides them).
#include <gtest/gtest.h>

#include <vector>

#include "FieldScene.h"
#include "ai/field/FieldAI.h"
#include "ai/field/SlideCeleAI.h"
#include "ai/field/SlideTrail.h"
#include "engine/graphics/Drawable.h"

using engine::Vector3;

namespace {

// Plays two goal celebrations by different scorers in one won kick and checks that both use the
// same trail objects. The fixture finds the trails among the scene's root objects, and its slide
// helper makes a player the ball holder, gives him the slide state and runs frames until the first
// trail is active. The pointers and headings taken around the first slide are the reference for
// the second.
class SlideTrails : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        kick(normalKick(), KickGameMode::TEST_LEAGUE);
        session().setIsWin(true);
    }
    std::vector<SlideTrail*> trails() const {
        std::vector<SlideTrail*> out;
        // Hidden trails must be found too, since the test collects them before any slide. A trail
        // parented to a player would be missed.
        for (engine::Transform* t : world->rootTransforms())
            if (auto* trail = t->gameObject()->getComponent<SlideTrail>()) out.push_back(trail);
        return out;
    }
    // The scorer runs, slides and lays the trails: true once they are shown.
    bool slide(APlayer& scorer) {
        session().setHoldingBallTeamMate(scorer.gameObject());
        fieldai::install<SlideCeleAI>(scorer);
        return runUntil([&] { return trails()[0]->gameObject()->activeSelf(); }, 300);
    }
};

TEST_F(SlideTrails, TheScenesTwoTrailsShowForEachSlideFromTheirStart) {
    const std::vector<SlideTrail*> kept = trails();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(SlideTrail::KEPT));
    for (SlideTrail* t : kept)
        EXPECT_FALSE(t->gameObject()->activeSelf()) << "hidden until a slide";

    place(mate(0), {0, 0, 30});
    ASSERT_TRUE(slide(mate(0)));
    seconds(1);
    EXPECT_EQ(trails(), kept) << "the slide made no trail of its own";
    std::vector<Vector3> firstDirs;
    for (SlideTrail* t : kept) {
        EXPECT_TRUE(t->gameObject()->activeSelf());
        EXPECT_TRUE(t->render->enabled());
        EXPECT_GT(t->scaleTrans->localScale().z, 0.5f);
        firstDirs.push_back(t->_dir);
    }

    // The slide helper takes the first trail's active flag as its signal, so without this the
    // second call would succeed before the new scorer had slid.
    for (SlideTrail* t : kept)
        t->gameObject()->setActive(false);
    // A new spot, about 14.4 m from the first, and a facing along x let a leftover start or
    // heading show up in the checks below.
    place(mate(1), {-12, 0, 22}, {1, 0, 0});
    ASSERT_TRUE(slide(mate(1)));
    EXPECT_EQ(trails(), kept);
    for (SlideTrail* t : kept)
        EXPECT_FALSE(t->render->enabled()) << "unseen from the frame it is shown again";
    world->step();
    const Vector3 scorer = mate(1).transform()->position();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SlideTrail* t = kept[i];
        EXPECT_FALSE(t->render->enabled()) << "hidden for its first 0.1 s";
        EXPECT_NEAR(t->initPos.y, SlideTrail::HEIGHT, 1e-4f);
        // The scorer's height is replaced by the trail's, so only the flat distance counts.
        EXPECT_LT((Vector3{scorer.x, SlideTrail::HEIGHT, scorer.z} - t->initPos).magnitude(), 1.0f)
            << "laid under the new scorer's boots";
        EXPECT_NEAR(t->t, engine::Time::time(), 1e-4f);
        EXPECT_EQ(t->_dir, Vector3::zero) << "no heading kept from the first slide";
    }
    seconds(SlideTrail::SHOW_AFTER + 0.5f);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SlideTrail* t = kept[i];
        EXPECT_TRUE(t->render->enabled());
        // The heading was zero after the first frame, so a value here was taken during this slide,
        // and it must differ from the same trail's earlier one.
        EXPECT_NE(t->_dir, firstDirs[i]) << "pointing along the new boot's way";
    }
}

}  // namespace
