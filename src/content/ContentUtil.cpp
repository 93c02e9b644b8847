/*
 * Creates a named object in the world, hangs it under a parent and hands it back for the caller to
 * add to. One helper makes a drawn object, the other an empty one at a given offset.
 */
#include "content/ContentUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"

engine::GameObject* meshObject(engine::World& world, const char* name, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, engine::Transform* parent) {
    engine::GameObject* go = world.createObject(name);
    // With false the local values stay as they are, so a fresh object follows its parent instead
    // of holding its world place.
    if (parent) go->transform()->setParent(parent, false);
    go->addComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    go->addComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

engine::GameObject* childObject(engine::World& world, const char* name, engine::Transform* parent,
                                engine::Vector3 localPosition) {
    engine::GameObject* go = world.createObject(name);
    go->transform()->setParent(parent, false);
    go->transform()->setLocalPosition(localPosition);
    return go;
}
