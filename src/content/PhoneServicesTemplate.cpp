/*
 * Puts the advertising and games service components on one new object and returns it, leaving the
 * caller to decide how long it lives.
 */
#include "content/PhoneServicesTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "meta/ADManager.h"
#include "meta/GKit.h"
#include "meta/GPlay.h"
#include "meta/ISManager.h"
#include "meta/UAManager.h"

engine::GameObject* buildPhoneServices(engine::World& world) {
    engine::GameObject* go = world.createObject("PhoneServices");
    go->addComponent<ADManager>();
    go->addComponent<ISManager>();
    go->addComponent<UAManager>();
    go->addComponent<GPlay>();
    go->addComponent<GKit>();
    return go;
}
