// The developer kick the field AI is measured on: it keeps in play, with every field player on his real
// states, for as long as a measurement runs.
#include <gtest/gtest.h>

#include <string>

#include "FieldScene.h"
#include "content/KickField.h"

namespace {

class KickFieldScene : public FieldScene {};

TEST_F(KickFieldScene, KeepsInPlayWithEveryFieldPlayerOnHisRealStates) {
    world->loadScene(kKickFieldScene);
    world->runFrames(2);
    ASSERT_NE(KickSession::instance(), nullptr);
    EXPECT_EQ(session().teamMates.size(), 10u);
    EXPECT_EQ(session().enemeys.size(), 10u);
    // The measurement's five seconds: frames 61 to 300.
    for (int frame = 0; frame < 300; ++frame) {
        world->step();
        ASSERT_FALSE(session().isWin() || session().isLose() || session().isEnd) << "frame " << frame;
    }
    int moving = 0;
    for (const auto* list : {&session().teamMates, &session().enemeys})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const APlayer& p = body((*list)[i]);
            if (list == &session().teamMates && i == 0) continue;  // the striker waits for his shot
            EXPECT_NE(p.currentAI.get(), nullptr) << stateName(p);
            moving += p.rig->velocity().magnitude() > 0.5f;
        }
    EXPECT_GT(moving, 3) << "the field chases the ball";
}

}  // namespace
