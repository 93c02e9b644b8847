/*
 * Checks how layer names become layer numbers and masks, using a small table of its own. The
 * fixture hands PhysicsSeam a lookup that counts the questions, which shows whether an answer was
 * asked for again or remembered. Installing a lookup also drops the remembered answers, so a
 * changed table takes effect only after SetUp() runs again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Layers.h"
#include "core/PhysicsSeam.h"
#include "support/LogCapture.h"

namespace {

class LayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        PhysicsSeam::setLayerLookup([this](std::string_view name) {
            ++asked[std::string(name)];
            auto it = numbers.find(std::string(name));
            // The lookup reports an unknown name as -1, which Layers must not pass on.
            return it == numbers.end() ? -1 : it->second;
        });
    }

    std::map<std::string, int> numbers{{"ball", 8}, {"onlyCollideGround", 9}, {"bogus", 40}};
    std::map<std::string, int> asked;
};

TEST_F(LayersTest, NumberNotMaskAskedOncePerName) {
    EXPECT_EQ(Layers::getLayerMask(Layers::BALL), 8);
    EXPECT_EQ(Layers::getLayerMask(Layers::BALL), 8);
    // The mask is the number turned into a single bit: 8 gives 256.
    EXPECT_EQ(Layers::maskOf(Layers::BALL), 1 << 8);
    EXPECT_EQ(asked["ball"], 1);
}

TEST_F(LayersTest, UnknownNameIsAnErrorOnceAndNeverMinusOne) {
    LogCapture log;
    EXPECT_EQ(Layers::getLayerMask(Layers::GOAL_TRIGGER), 0);
    EXPECT_EQ(Layers::getLayerMask(Layers::GOAL_TRIGGER), 0);
    // The mask is 0 and not 1 << 0: although the number reads 0, an unknown name must select no
    // layer at all, not layer 0.
    EXPECT_EQ(Layers::maskOf(Layers::GOAL_TRIGGER), 0);
    EXPECT_EQ(asked["goalZone"], 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("goalZone"), std::string::npos);
    // A number outside the 32 layers is no layer either.
    EXPECT_EQ(Layers::maskOf("bogus"), 0);
}

TEST_F(LayersTest, StartUpCheckNamesEveryMissingLayer) {
    LogCapture log;
    EXPECT_FALSE(Layers::checkAll());
    EXPECT_EQ(log.errors.size(), 14u);  // 16 names, two known

    const char* all[] = {Layers::GROUND,
                         Layers::POST_TRIGGER,
                         Layers::KEEPER,
                         Layers::ONLY_COLLIDE_BALL,
                         Layers::ONLY_COLLIDE_GROUND_AND_BALL,
                         Layers::DOOR_DANGER_TRIGGER,
                         Layers::GOAL_TRIGGER,
                         Layers::BOUNDARY,
                         Layers::ENEMEY,
                         Layers::FRIEND,
                         Layers::BALL_TRIGGER,
                         Layers::INTERACT_2D,
                         Layers::TOUCH_BALL_PANEL,
                         Layers::UI};
    // The fourteen names get 10 to 23, clear of the 8 and 9 in use and below 32.
    int next = 10;
    for (const char* name : all)
        numbers[name] = next++;
    SetUp();  // a new table forgets what was cached
    EXPECT_TRUE(Layers::checkAll());
    EXPECT_EQ(Layers::getLayerMask(Layers::GROUND), 10);
}

}  // namespace
