/*
 * Turns bare body rigs into the players, keeper, wall figures and menu figures that scenes place,
 * and registers each builder under a template path. A rig builder makes the object with its bones
 * and colliders; the helpers here then add components and point them at rig parts found by path.
 * The two playing bodies are switched off while this goes on and switched on at the end, so their
 * components wake with fields set and siblings present. A part that is not found is logged and
 * left null, and building carries on. The flat shadow is a template of its own, which a body knows
 * only by its path.
 */
#include "content/PlayerTemplates.h"

#include <string>

#include "core/AniControler.h"
#include "core/AniTriggerForPlayerModel.h"
#include "core/BallTrigger.h"
#include "core/BasePlayer.h"
#include "core/Keeper.h"
#include "core/KeeperHand.h"
#include "core/KeeperMove.h"
#include "core/PlayerAct.h"
#include "core/PlayerActForKeeper.h"
#include "core/PlayerMove.h"
#include "core/SetPlayerCollideRadius.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "kick/BatchPlayer.h"
#include "kick/PlayerFakeShadow.h"
#include "looks/PlayerModel.h"
#include "services/QualityComponents.h"
#include "ui/framework/MenuFigure.h"

using engine::GameObject;
using engine::Transform;

namespace {

// Degrees a second: the template's roll speed, quick enough for a dive's roll to finish in its flight.
constexpr float kKeeperRollSpd = 200;

// A part the components cannot do without: a missing one is a broken rig, said once here.
Transform* part(GameObject* root, const std::string& path) {
    Transform* t = root->transform()->find(path);
    // The keeper and the wall player are wired through this helper too, so these words in the log
    // can mean their rigs as well.
    if (!t) engine::Log::error("field player: no " + path + " in the rig");
    return t;
}

// Tells two failures apart: part() has already reported a missing object, so only an object
// without a collider is reported here and one failure gives one log line. The result is null
// either way.
engine::Collider* colliderAt(GameObject* root, const std::string& path) {
    Transform* t = part(root, path);
    engine::Collider* c = t ? t->gameObject()->getComponent<engine::Collider>() : nullptr;
    if (t && !c) engine::Log::error("field player: no collider on " + path);
    return c;
}

// Both feet carry a child of the same name, so the foot's own path is what separates left from
// right. The keeper's leg relays are looked up on these same objects.
std::string legPath(const char* foot) {
    return std::string(foot) + "/" + BodyPaths::LEG_COLLIDER;
}

// Without the sensor object the body gets no BallTrigger at all, yet the rest of it is still
// built. A missing height point only leaves that one field null. It has to run before the body
// component is added, because the body looks the sensor up.
void addBallTrigger(GameObject* root) {
    Transform* sensor = part(root, BodyPaths::BALL_TRIGGER);
    if (!sensor) return;
    auto* trigger = sensor->gameObject()->addComponent<BallTrigger>();
    trigger->lowPoint = part(root, BodyPaths::LOW_POINT);
    trigger->middlePoint = part(root, BodyPaths::MIDDLE_POINT);
    trigger->highPoint = part(root, BodyPaths::HIGH_POINT);
    trigger->topPoint = part(root, BodyPaths::TOP_POINT);
}

// The act's body is the root itself, not the model under it; only the head comes from the rig.
void addAct(GameObject* root) {
    auto* act = root->addComponent<PlayerAct>();
    act->bodyTrans = root->transform();
    act->headTrans = part(root, BodyPaths::HEAD);
}

// Added last: its creation step looks up the siblings and the sensor, measures and drops the markers.
void addBody(GameObject* root) {
    auto* body = root->addComponent<BasePlayer>();
    body->headTrans = part(root, BodyPaths::HEAD);
    body->playerTrans = part(root, BodyPaths::MODEL);
    body->armatureTrans = part(root, BodyPaths::ARMATURE);
    body->jumpUpTrans = part(root, BodyPaths::JUMP_UP);
    // Left foot first, then right. A collider that is not found still takes its place as an empty
    // entry, so the order holds.
    body->playerLegs = {colliderAt(root, legPath(BodyPaths::FOOT_L)),
                        colliderAt(root, legPath(BodyPaths::FOOT_R))};
    body->upBodyCollider = colliderAt(root, BodyPaths::UP_BODY_COLLIDER);
    body->downBodyCollider = colliderAt(root, BodyPaths::DOWN_BODY_COLLIDER);
}

// Only looks the relay up and adds nothing: the keeper rig must already carry a KeeperHand on each
// of these colliders. As in colliderAt, a missing object and a missing component are reported
// separately.
KeeperHand* relayAt(GameObject* root, const std::string& path) {
    Transform* t = part(root, path);
    KeeperHand* relay = t ? t->gameObject()->getComponent<KeeperHand>() : nullptr;
    if (t && !relay) engine::Log::error("keeper: no contact relay on " + path);
    return relay;
}

// The marker names passed in are plain strings, so renaming a marker in the rig means changing it
// here too; a mismatch shows up as a logged error and a null field.
std::string markerPath(const char* marker) {
    return std::string(BodyPaths::MARKERS) + "/" + marker;
}

// Added last, as the field player's body is.
void addKeeperBody(GameObject* root) {
    auto* body = root->addComponent<Keeper>();
    body->headTrans = part(root, BodyPaths::HEAD);
    body->playerTrans = part(root, BodyPaths::MODEL);
    body->armatureTrans = part(root, BodyPaths::ARMATURE);
    body->saveLowTrans = part(root, markerPath("saveLowTrans"));
    body->saveMiddleTrans = part(root, markerPath("saveMiddleTrans"));
    body->saveHighTrans = part(root, markerPath("saveHighTrans"));
    body->saveTopTrans = part(root, markerPath("saveTopTrans"));
    body->saveBackTrans = part(root, markerPath("saveBackTrans"));
    body->saveBackTrans2 = part(root, markerPath("saveBackTrans2"));
    body->saveNearTrans = part(root, markerPath("saveNearTrans"));
    body->jumpUpTrans = part(root, BodyPaths::JUMP_UP);
    body->upBodyCollider = colliderAt(root, BodyPaths::UP_BODY_COLLIDER);
    body->downBodyCollider = colliderAt(root, BodyPaths::DOWN_BODY_COLLIDER);
    // The keeper's hands are the palms below the hand bones, while the contact relays further down
    // sit on the hand colliders, a different child of the same bones.
    body->handL = part(root, std::string(BodyPaths::HAND_L) + "/" + BodyPaths::PALM_L);
    body->handR = part(root, std::string(BodyPaths::HAND_R) + "/" + BodyPaths::PALM_R);
    // Left before right here and for the legs, upper before lower for the trunk. A missing relay
    // is still appended as an empty entry, so each list keeps its length and order.
    for (const char* hand : {BodyPaths::HAND_L, BodyPaths::HAND_R})
        body->keeperHands.emplace_back(relayAt(root, std::string(hand) + "/" + BodyPaths::HAND_COLLIDER));
    for (const char* foot : {BodyPaths::FOOT_L, BodyPaths::FOOT_R})
        body->keeperLegs.emplace_back(relayAt(root, legPath(foot)));
    for (const char* trunk : {BodyPaths::UP_BODY_COLLIDER, BodyPaths::DOWN_BODY_COLLIDER})
        body->keeperUpDownBodyParts.emplace_back(relayAt(root, trunk));
    // At 200 degrees a second a quarter turn takes 0.45 s.
    body->maxRotateSpd = kKeeperRollSpd;
}

}  // namespace

// A dark disc on the grass under the hips that shrinks as the body rises.
GameObject* buildPlayerShadow(engine::World& world) {
    // The mesh and the material are made on the first call and shared by every later shadow, so a
    // change to either shows on all of them.
    static const std::shared_ptr<engine::Mesh> disc = engine::primitives::cylinder(0.38f, 0.002f, 20);
    static const std::shared_ptr<engine::Material> shade = [] {
        auto m = engine::Material::create(engine::ShaderKind::Unlit, {0, 0, 0, 0.3f}, "player shadow");
        // The colour's alpha of 0.3 is meant to let the grass show through, which needs the
        // material marked as transparent.
        m->transparent = true;
        return m;
    }();
    GameObject* shadow = world.createObject("FakeShadow");
    shadow->addComponent<engine::MeshFilter>()->mesh = disc;
    shadow->addComponent<engine::MeshRenderer>()->setSharedMaterial(shade);
    shadow->addComponent<PlayerFakeShadow>();
    return shadow;
}

// Used for playing bodies and the wall player alike. It adds the components and sets what they
// work on; the merging itself happens when the body starts.
void batchBody(GameObject* root) {
    auto* batch = root->addComponent<BatchPlayer>();
    // Looked up directly instead of through part(), because a rig without this child is no error
    // here: the root is batched instead.
    Transform* model = root->transform()->find(BodyPaths::MODEL);
    batch->target = model ? model->gameObject() : root;
    batch->material = engine::MaterialAssets::load(BatchPlayer::TEMPLATE_MATERIAL);
    auto* shadow = root->addComponent<QualityForFakePlayerShadow>();
    // Only the template's path is handed over, so the shadow template must be registered under
    // that same path before a shadow is wanted.
    shadow->shadowTemplate = kPlayerShadowTemplate;
    shadow->root = part(root, BodyPaths::BODY_DOWN);
}

// Sensor, animator wrapper, steering and act go on before the body, whose creation step looks them
// up. Keep the new component between the two setActive calls when adding one, or it may wake half
// wired.
GameObject* buildFieldPlayer(engine::World& world, const BodyKit& kit) {
    GameObject* root = buildPlayerBody(world, kit);
    root->setActive(false);
    addBallTrigger(root);
    root->addComponent<AniControler>();  // bones left empty: the animator's, in skeleton order
    root->addComponent<PlayerMove>();
    addAct(root);
    root->addComponent<SetPlayerCollideRadius>();
    addBody(root);
    batchBody(root);
    root->setActive(true);
    return root;
}

// Follows the field player's order with the keeper's own steering, act and body.
// PlayerActForKeeper gets the same two transforms that addAct sets on a PlayerAct.
GameObject* buildKeeperPlayer(engine::World& world) {
    GameObject* root = buildKeeperBody(world);
    root->setActive(false);
    addBallTrigger(root);
    root->addComponent<AniControler>();
    root->addComponent<KeeperMove>();
    auto* act = root->addComponent<PlayerActForKeeper>();
    act->bodyTrans = root->transform();
    act->headTrans = part(root, BodyPaths::HEAD);
    addKeeperBody(root);
    batchBody(root);
    root->setActive(true);
    return root;
}

GameObject* buildStaticPlayerModel(engine::World& world) {
    GameObject* root = buildWallBody(world);
    // Kinematic keeps forces and hits from moving the figure. A rig without a rigidbody is
    // accepted as it is.
    if (auto* body = root->getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    batchBody(root);
    return root;
}

// Not batched and given no flat shadow, unlike the bodies used in play.
GameObject* buildMenuPlayerModel(engine::World& world) {
    GameObject* root = buildMenuPlayerBody(world);
    root->addComponent<PlayerModel>();
    // These names must match triggers that the menu rig's animator knows.
    root->addComponent<AniTriggerForPlayerModel>()->triggerNames = {"normalTrigger", "homeAniTrigger",
                                                                    "awayAniTrigger"};
    return root;
}

void registerPlayerTemplates(engine::World& world) {
    // A template builder takes the world alone, so the lambda drops the kit parameter and every
    // player placed from this template wears the default home kit. The other builders already have
    // the right signature.
    world.registerTemplate(kPlayerTemplate, [](engine::World& w) { return buildFieldPlayer(w); });
    world.registerTemplate(kKeeperTemplate, buildKeeperPlayer);
    world.registerTemplate(kPlayerModelTemplate, buildStaticPlayerModel);
    world.registerTemplate(MenuFigure::TEMPLATE, buildMenuPlayerModel);
    world.registerTemplate(kPlayerShadowTemplate, buildPlayerShadow);
}
