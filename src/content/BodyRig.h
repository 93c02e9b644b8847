#pragma once
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The kit a body wears when it is built (a kit folder under "kits/Mats/"), until the looks components
// dress it for its kick.
struct BodyKit {
    std::string kit;

    static BodyKit home();    // red, as the default home kit
    static BodyKit away();    // sky blue: what a home kit's clash gives the away side
    static BodyKit keeper();  // the keepers' kit
};

// Names and paths inside the body templates, for Transform::find from the body's root.
struct BodyPaths {
    // The animated model (the Animator's object); its x scale mirrors the keeper's dives.
    static constexpr const char* MODEL = "Model";
    // The skeleton root; it carries the displacement of clips that move the body.
    static constexpr const char* ARMATURE = "Model/Armature";
    static constexpr const char* BODY_DOWN = "Model/Armature/body.down";
    static constexpr const char* HEAD = "Model/Armature/body.down/spine/chest/neck/head";
    // The ball sensor and its four height marks, which grade a touch.
    static constexpr const char* BALL_TRIGGER = "BallTrigger";
    static constexpr const char* LOW_POINT = "BallTrigger/lowPoint";
    static constexpr const char* MIDDLE_POINT = "BallTrigger/middlePoint";
    static constexpr const char* HIGH_POINT = "BallTrigger/highPoint";
    static constexpr const char* TOP_POINT = "BallTrigger/topPoint";
    // Measured once and thrown away with their holder, as the body components do.
    static constexpr const char* MARKERS = "Markers";
    static constexpr const char* JUMP_UP = "Markers/jumpUpTrans";
    // Under each foot bone: the leg collider and, beside it, the shoe's sole.
    static constexpr const char* LEG_COLLIDER = "LegCollider";
    static constexpr const char* SHOES_BOTTOM = "ShoesBottom";
    static constexpr const char* UP_BODY_COLLIDER = "Model/Armature/body.down/spine/chest/UpBodyCollider";
    static constexpr const char* DOWN_BODY_COLLIDER = "Model/Armature/body.down/DownBodyCollider";
    static constexpr const char* FOOT_L = "Model/Armature/body.down/thigh.L/shin.L/foot.L";
    static constexpr const char* FOOT_R = "Model/Armature/body.down/thigh.R/shin.R/foot.R";
    // The keeper's: palms, hand colliders (under the hand bones) and his save points under MARKERS.
    static constexpr const char* HAND_L =
        "Model/Armature/body.down/spine/chest/shoulder.L/upperarm.L/forearm.L/hand.L";
    static constexpr const char* HAND_R =
        "Model/Armature/body.down/spine/chest/shoulder.R/upperarm.R/forearm.R/hand.R";
    static constexpr const char* PALM_L = "handL";
    static constexpr const char* PALM_R = "handR";
    static constexpr const char* HAND_COLLIDER = "HandCollider";
    // The skinned parts under MODEL, which the batching merges into one; the head and shoe meshes on
    // their bones, which it keeps.
    static constexpr const char* BODY_PART = "Model/body";
    static constexpr const char* ARM_PART_L = "Model/arm.L";
    static constexpr const char* ARM_PART_R = "Model/arm.R";
    static constexpr const char* LEG_PART_L = "Model/leg.L";
    static constexpr const char* LEG_PART_R = "Model/leg.R";
    static constexpr const char* HAND_PART_L = "Model/hand.L";
    static constexpr const char* HAND_PART_R = "Model/hand.R";
    static constexpr const char* HEAD_MESH = "Model/Armature/body.down/spine/chest/neck/head/head.mesh";
    static constexpr const char* SHOE_L = "Model/Armature/body.down/thigh.L/shin.L/foot.L/shoe.L";
    static constexpr const char* SHOE_R = "Model/Armature/body.down/thigh.R/shin.R/foot.R/shoe.R";
    static constexpr const char* CHEST = "Model/Armature/body.down/spine/chest";
};

// A field player: a rigid body with its root capsule, the ball sensor, the skeleton drawn as shaped
// skinned parts in the kit with a head and boots, its limb colliders (off, as the body's default
// colliders have them), the jump marker, the looks components (palettes, clothes, skin, number), and an
// Animator on the model playing "anim/player". Tagged "player"; the side's layer is set with the side.
engine::GameObject* buildPlayerBody(engine::World& world, const BodyKit& kit = BodyKit::home());
// The keeper: the same body with gloves, hand colliders and his save points, playing "anim/keeper", and
// a KeeperHand relay on each hand, leg and body-part collider. Tagged "keeper" and on the layer "keeper",
// colliders included, but for the relays' colliders, which are on "onlyCollideBall".
engine::GameObject* buildKeeperBody(engine::World& world, const BodyKit& kit = BodyKit::keeper());
// A static wall player: the body held in a wall stance, no animator. Tagged "wall".
engine::GameObject* buildWallBody(engine::World& world, const BodyKit& kit = BodyKit::away());
// A menu figure: the player rig dressed and animated by the menus' controller ("anim/menu_player"), with
// no rigid body, colliders or sensors.
engine::GameObject* buildMenuPlayerBody(engine::World& world);
