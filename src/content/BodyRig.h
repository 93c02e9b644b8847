#pragma once
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The colours a body is drawn in until the kit and skin components dress it.
struct BodyKit {
    engine::Color shirt;
    engine::Color shorts;
    engine::Color socks;
    engine::Color boots;
    engine::Color skin;
    engine::Color hair;
    engine::Color gloves;  // the keeper's; bare hands take the skin colour

    static BodyKit home();
    static BodyKit away();
    static BodyKit keeper();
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
};

// A field player: a rigid body with its root capsule, the ball sensor, the skeleton drawn as low-poly limbs
// with its limb colliders (off, as the body's default colliders have them), the jump marker, and an
// Animator on the model playing "anim/player". Tagged "player"; the side's layer is set with the side.
engine::GameObject* buildPlayerBody(engine::World& world, const BodyKit& kit = BodyKit::home());
// The keeper: the same body with gloves, hand colliders and his save points, playing "anim/keeper", and
// a KeeperHand relay on each hand, leg and body-part collider. Tagged "keeper" and on the layer "keeper",
// colliders included, but for the relays' colliders, which are on "onlyCollideBall".
engine::GameObject* buildKeeperBody(engine::World& world, const BodyKit& kit = BodyKit::keeper());
// A static wall player: the body held in a wall stance, no animator. Tagged "wall".
engine::GameObject* buildWallBody(engine::World& world, const BodyKit& kit = BodyKit::away());
