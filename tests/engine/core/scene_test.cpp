/*
 * Checks scene loading and object templates, both of which are builder functions registered with
 * the world under a name. A load is only requested at first; at the end of the frame the old
 * objects go, the builder runs and the event announces the name. Templates are built at once and
 * can be placed under a parent.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Ref;
using engine::World;

namespace {

TEST(Scenes, LoadAtEndOfFrameKeepsOnlyKeptObjectsAndAnnouncesTheName) {
    World world;
    int built = 0;
    world.registerScene("KickScene", [&](World& w) {
        ++built;
        w.createObject("ball");
    });
    GameObject* kept = world.createObject("hub");
    world.dontDestroyOnLoad(kept);
    GameObject* keptChild = world.createObject("hubChild");
    // Only the parent is marked as kept; the child survives the load because it hangs below it.
    keptChild->transform()->setParent(kept->transform());
    Ref<GameObject> dropped = world.createObject("old");
    std::vector<std::string> loaded;
    world.sceneLoaded().add([&](const std::string& name) {
        loaded.push_back(name);
        EXPECT_NE(engine::World::current()->find("ball"), nullptr);  // built before the event
    });

    EXPECT_TRUE(world.loadScene("KickScene"));
    EXPECT_TRUE(dropped);  // nothing happens before the end of the frame
    world.step();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"KickScene"});
    EXPECT_EQ(world.activeScene(), "KickScene");
    EXPECT_NE(world.find("hub"), nullptr);
    EXPECT_NE(world.find("hub/hubChild"), nullptr);
    EXPECT_NE(world.find("ball"), nullptr);

    world.reloadScene();
    world.step();
    EXPECT_EQ(built, 2);
    // The first ball is not kept, so the reload replaces it; a leftover would make the count 4.
    EXPECT_EQ(world.findObjectsOfType<engine::Transform>().size(), 3u);  // hub, hubChild, new ball
}

TEST(Scenes, UnknownSceneAndTemplateAreErrorsNotCrashes) {
    World world;
    EXPECT_FALSE(world.loadScene("Nowhere"));
    // An unregistered template gives null, so callers have to check the result.
    EXPECT_EQ(world.instantiate("prefabs/None"), nullptr);
}

TEST(Templates, InstantiateUnderAParentKeepsLocalLayout) {
    World world;
    world.registerTemplate("prefabs/Marker", [](World& w) {
        GameObject* go = w.createObject("Marker");
        go->transform()->setLocalPosition({1, 2, 3});
        return go;
    });
    GameObject* parent = world.createObject("parent");
    parent->transform()->setPosition({10, 0, 0});
    GameObject* m = world.instantiate("prefabs/Marker", parent->transform());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->transform()->parent(), parent->transform());
    // The parent's x of 10 plus the template's local 1. The local position is not recomputed to
    // hold the world position.
    EXPECT_FLOAT_EQ(m->transform()->position().x, 11);
    EXPECT_FLOAT_EQ(m->transform()->localPosition().z, 3);
}

}  // namespace
