/*
 * Builds the object trees behind the shot controls: arrows, lines, the magnified ball, hints and
 * tutorial marks. registerShotTemplates is the way in; it gives the world one builder function for
 * each template name. A builder creates a root, hangs named children with pictures from shotart
 * under it and adds the control's component, in some cases with pointers to its parts. Child names
 * are part of the contract where parts are addressed by path, as in the drag hint's clip, so
 * rename them with care. Lengths are in metres and in the parent's space.
 */
#include "content/ShotTemplates.h"

#include <cmath>

#include "content/ContentUtil.h"
#include "content/ShootEffect.h"
#include "content/ShotArt.h"
#include "controls/AimLine.h"
#include "controls/BigBall3D.h"
#include "controls/ChooseDirAndPower.h"
#include "controls/ClickBallTuto.h"
#include "controls/Cone.h"
#include "controls/DashLine.h"
#include "controls/DirAndPowerArrow.h"
#include "controls/DragArrow.h"
#include "controls/DragAssist.h"
#include "controls/DragBallDirtection.h"
#include "controls/DragBallRestrainLine.h"
#include "controls/DragBallTuto.h"
#include "controls/DragHintEffect.h"
#include "controls/PassHint.h"
#include "controls/Shoot.h"
#include "controls/TouchBallPanel.h"
#include "core/Layers.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics/SphereCollider.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::World;

namespace {

// The two ends of the arrows' colour range, passed on as minColor and maxColor.
constexpr Color kArrowCool{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Color kArrowHot{1.0f, 0.35f, 0.1f, 0.95f};
constexpr Color kHint{1.0f, 1.0f, 1.0f, 0.8f};
constexpr Color kMarker{1.0f, 0.85f, 0.2f, 0.9f};
constexpr Color kSky{0.55f, 0.72f, 0.92f, 1.0f};
constexpr float kArrowLength = 2.5f;  // m at full power
constexpr float kArrowStart = 0.25f;  // m ahead of the ball
constexpr float kFingerWidth = 1.1f;  // m

engine::SpriteRenderer* spriteOf(GameObject* go) {
    return go->getComponent<engine::SpriteRenderer>();
}

// A grey line with a fading end, drawn flat in the world.
engine::LineRenderer* line(World& world, const char* name, Transform* parent, float width) {
    // No material is set here: the drag assist puts its own on the line it gets, while the
    // restrain lines keep what the renderer starts with.
    GameObject* go = childObject(world, name, parent, Vector3::zero);
    auto* r = go->addComponent<engine::LineRenderer>();
    r->startWidth = r->endWidth = width;
    return r;
}

// The arrow of a drag: a bar that grows along the aim and a head that moves out with it.
void dragArrow(World& world, GameObject& root) {
    // The mask starts just ahead of the ball and turns its x along the root's forward. The bar's
    // pivot is its left end, so a scale on the mask's x stretches the bar away from the ball and
    // leaves its start in place.
    GameObject* mask = childObject(world, "mask", root.transform(), {0, 0, kArrowStart});
    mask->transform()->setLocalRotation(shotart::flatAlongX());
    GameObject* body =
        shotart::spriteObject(world, "body", mask->transform(),
                              shotart::sprite(shotart::bar(), kArrowLength, {0, 0.5f}), kArrowCool, false);
    // spriteObject has laid the bar flat, but the mask already lies flat. Without this reset the
    // bar would be turned twice.
    body->transform()->setLocalRotation(engine::Quaternion::identity);
    GameObject* head =
        shotart::spriteObject(world, "head", root.transform(),
                              shotart::sprite(shotart::arrowHead(), 0.55f, {0.5f, 0.2f}), kArrowCool, false);
    auto* arrow = root.addComponent<DragArrow>();
    arrow->maskTrans = mask->transform();
    arrow->bodyImg = spriteOf(body);
    arrow->headImg = spriteOf(head);
    arrow->headTrans = head->transform();
    // The two ends of the full bar, at 0.25 m and 0.25 + 2.5 = 2.75 m ahead of the root.
    arrow->p0 = {0, 0, kArrowStart};
    arrow->p1 = {0, 0, kArrowStart + kArrowLength};
    arrow->minColor = kArrowCool;
    arrow->maxColor = kArrowHot;
}

GameObject* buildDragBallDirtection(World& world) {
    GameObject* root = world.createObject("DragBallDirtection");
    dragArrow(world, *root);
    auto* lines = root->addComponent<DragBallRestrainLine>();
    lines->minRender = line(world, "minLine", root->transform(), 0.07f);
    lines->maxRender = line(world, "maxLine", root->transform(), 0.07f);
    GameObject* cone = world.createObject("Cone");
    cone->transform()->setParent(root->transform(), false);
    // Filter and renderer come before Cone, so it can find them on its own object as soon as it is
    // added. No mesh is assigned here.
    cone->addComponent<engine::MeshFilter>();
    cone->addComponent<engine::MeshRenderer>()->setSharedMaterial(shotart::blended(shotart::fanFade()));
    auto* fan = cone->addComponent<Cone>();
    fan->dist_min = 0.4f;
    fan->dist_max = 4;
    // Added last, when the arrow, the lines and the cone already exist under the root.
    root->addComponent<DragBallDirtection>();
    return root;
}

GameObject* buildChooseDirAndPower(World& world) {
    GameObject* root = world.createObject("ChooseDirAndPower");
    // The same mask and bar as in dragArrow, but under arrow/graphic, so the whole arrow can be
    // turned or hidden through one object.
    GameObject* arrowGo = childObject(world, "arrow", root->transform(), Vector3::zero);
    GameObject* graphic = childObject(world, "graphic", arrowGo->transform(), Vector3::zero);
    GameObject* mask = childObject(world, "mask", graphic->transform(), {0, 0, kArrowStart});
    mask->transform()->setLocalRotation(shotart::flatAlongX());
    GameObject* power =
        shotart::spriteObject(world, "power", mask->transform(),
                              shotart::sprite(shotart::bar(), kArrowLength, {0, 0.5f}), kArrowCool, false);
    power->transform()->setLocalRotation(engine::Quaternion::identity);
    GameObject* head =
        shotart::spriteObject(world, "head", graphic->transform(),
                              shotart::sprite(shotart::arrowHead(), 0.55f, {0.5f, 0.2f}), kArrowCool, false);
    // This head gets a fixed place at the end of the full bar, 2.75 m out; DirAndPowerArrow is
    // given no pointer to it.
    head->transform()->setLocalPosition({0, 0, kArrowStart + kArrowLength});
    auto* arrow = arrowGo->addComponent<DirAndPowerArrow>();
    arrow->mask = mask->transform();
    arrow->powerImg = spriteOf(power);
    arrow->minColor = kArrowCool;
    arrow->maxColor = kArrowHot;
    root->addComponent<ChooseDirAndPower>()->arrow = arrow;
    return root;
}

// Where the tap tutorial's steps ask to strike the magnified ball, as touch points in its radii: the
// middle for a straight shot, just below it to lift the ball over the wall, low for the chip over the
// keeper, and the guided penalty's.
void tutoSpots(World& world, Transform* ball) {
    GameObject* spots = childObject(world, "tuto", ball, Vector3::zero);
    // The spots are in radii and scaled to metres here, so they follow a change of the ball's
    // size. Step 3 lies 0.8 of a radius below the centre; a z of -r puts each spot on the plane
    // that touches the ball's -z side.
    const float r = TouchBallPanelLook::bigBallRadius;
    struct Spot {
        const char* step;
        float x, y;
    };
    for (Spot s : {Spot{"1", 0, 0}, Spot{"2", 0, -0.33f}, Spot{"3", 0, -0.8f}, Spot{"200", 0.3f, -0.2f}})
        childObject(world, s.step, spots->transform(), {s.x * r, s.y * r, -r});
}

GameObject* hitEffect(World& world, const char* name, Transform* parent, Color color) {
    GameObject* effect = childObject(world, name, parent, Vector3::zero);
    shotart::spriteObject(world, "mark", effect->transform(), shotart::sprite(shotart::ring(), 0.04f), color,
                          true);
    // Switching off the parent hides the mark with it; the effect stays unseen until it is
    // activated.
    effect->setActive(false);
    return effect;
}

GameObject* buildTouchBallPanel(World& world) {
    GameObject* root = world.createObject("TouchBallPanel");
    // Despite its name, getLayerMask gives a layer's number: it goes into setLayer as it is, and
    // the culling mask below has to shift 1 by it.
    const int panelLayer = Layers::getLayerMask(Layers::TOUCH_BALL_PANEL);

    GameObject* camGo =
        childObject(world, "pitchCam", root->transform(), {0, TouchBallPanelLook::camHeight, 0});
    auto* cam = camGo->addComponent<engine::Camera>();
    cam->fieldOfView = TouchBallPanelLook::fieldOfView;
    // A near plane of 5 cm lets the camera come close to the ball without cutting into it.
    cam->nearClipPlane = 0.05f;
    cam->farClipPlane = 300;
    cam->depth = 10;
    cam->backgroundColor = kSky;
    // The real ball sits where the magnified one rests: the close-up shows only the magnified one.
    cam->cullingMask = ~((1 << Layers::getLayerMask(Layers::BALL)) |
                         (1 << Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND)));
    // Built switched off, so creating the panel does not by itself change the picture.
    cam->setEnabled(false);

    const float r = TouchBallPanelLook::bigBallRadius;
    auto lit = engine::Material::create(engine::ShaderKind::Lit, Color::white, "big ball");
    lit->setMainTexture(shotart::ballPanels());
    GameObject* ball =
        meshObject(world, "BigBall", engine::primitives::sphere(r, 32, 20), lit, root->transform());
    ball->setLayer(panelLayer);
    auto* collider = ball->addComponent<engine::SphereCollider>();
    // The same radius as the mesh, so the ball can be hit exactly where it is seen. As a trigger
    // it pushes nothing away.
    collider->setRadius(r);
    collider->setIsTrigger(true);
    tutoSpots(world, ball->transform());

    constexpr float kShadowScale = 3.3f;
    auto shade = engine::Material::create(engine::ShaderKind::Unlit, {0, 0, 0, 0.4f}, "big ball shadow");
    shade->setMainTexture(shotart::disc());
    shade->transparent = true;
    // The mesh is 3.3 times smaller in radius than the ball, so a scale of 3.3 brings the shadow
    // to the ball's width. Change one with the other in mind.
    GameObject* shadow =
        meshObject(world, "BigBallShadow", engine::primitives::cylinder(r / kShadowScale, 0.0005f, 24), shade,
                   root->transform());
    shadow->setLayer(panelLayer);

    auto* big = ball->addComponent<BigBall3D>();
    // ShootTestKicker::logBigBall projects through this camera as well, and logs nothing without
    // it.
    big->cam = cam;
    big->shadow = shadow->transform();

    // No pointer to this empty child is kept here, so its name is the only handle on it.
    childObject(world, "hitPoint", root->transform(), Vector3::zero);
    GameObject* effect = hitEffect(world, "hitEffect", root->transform(), Color::white);
    GameObject* effect2 = hitEffect(world, "hitEffect2", root->transform(), kMarker);
    auto* panel = root->addComponent<TouchBallPanel>();
    panel->hitEffect = effect;
    panel->hitEffect2 = effect2;
    return root;
}

GameObject* buildShootEffect(World& world) {
    GameObject* root = world.createObject("ShootEffect");
    // The flash turns to the camera, while the ring below lies flat on the ground.
    shotart::spriteObject(world, "flash", root->transform(), shotart::sprite(shotart::disc(), 0.5f),
                          {1, 1, 1, 0.8f}, true);
    shotart::spriteObject(world, "ring", root->transform(), shotart::sprite(shotart::ring(), 0.6f),
                          {1, 1, 1, 0.7f}, false);
    root->addComponent<ShootEffect>();
    return root;
}

// The hint pulses round the ball and a chevron slides back from it: drag this way.
engine::LegacyClip dragHintClip() {
    engine::LegacyClip clip;
    clip.name = DragHintEffect::STATE;
    clip.length = 1.2f;
    clip.loop = true;
    // Track paths start at the object that holds the animation, so they must match the child names
    // given in buildDragHintEffect. After a rename on one side only, the track would no longer
    // find its target.
    engine::LegacyTrack ring{"hint/ring", {}, {}, {}};
    // The last key equals the first, so the pulse loops without a jump.
    ring.scales = {{0, Vector3::one}, {0.6f, Vector3::one * 1.25f}, {1.2f, Vector3::one}};
    engine::LegacyTrack chevron{"hint/chevron", {}, {}, {}};
    // The chevron slides 1.1 m back in 1.2 s and then starts again near the ball. A key holds the
    // whole local position, so the height of 0.02 has to be repeated in both.
    chevron.positions = {{0, {0, 0.02f, -0.5f}}, {1.2f, {0, 0.02f, -1.6f}}};
    clip.tracks = {ring, chevron};
    return clip;
}

GameObject* buildDragHintEffect(World& world) {
    GameObject* root = world.createObject("DragHintEffect");
    GameObject* hint = childObject(world, "hint", root->transform(), Vector3::zero);
    GameObject* ring = shotart::spriteObject(world, "ring", hint->transform(),
                                             shotart::sprite(shotart::ring(), 0.9f), kHint, false);
    // Two centimetres up, so the picture does not flicker against the grass in the same plane.
    ring->transform()->setLocalPosition({0, 0.02f, 0});
    GameObject* chevron = shotart::spriteObject(world, "chevron", hint->transform(),
                                                shotart::sprite(shotart::chevron(), 0.45f), kHint, false);
    // Points back, the way to drag.
    chevron->transform()->setLocalRotation(engine::Quaternion::LookRotation(Vector3::down, Vector3::back));
    // Matches the clip's first key, so the chevron does not jump when the animation starts.
    chevron->transform()->setLocalPosition({0, 0.02f, -0.5f});
    root->addComponent<engine::LegacyAnimation>()->addClip(dragHintClip());
    root->addComponent<DragHintEffect>();
    return root;
}

GameObject* buildDragAssist(World& world) {
    GameObject* root = world.createObject("DragAssist");
    GameObject* view = childObject(world, "view", root->transform(), Vector3::zero);
    GameObject* start = shotart::spriteObject(world, "start", view->transform(),
                                              shotart::sprite(shotart::ring(), 0.5f), kHint, false);
    GameObject* end = shotart::spriteObject(world, "end", view->transform(),
                                            shotart::sprite(shotart::disc(), 0.4f), kHint, false);
    engine::LineRenderer* r = line(world, "line", view->transform(), 0.1f);
    // The dash texture repeats, so it can be tiled along the line.
    r->setSharedMaterial(shotart::blended(shotart::dash(), {1, 1, 1, 0.7f}));
    auto* assist = root->addComponent<DragAssist>();
    assist->startObj = start;
    assist->endObj = end;
    assist->_lineRender = r;
    // Half the widths of the two pictures above, 0.5 m and 0.4 m. Resize a picture and its radius
    // together.
    assist->startRadius = 0.25f;
    assist->endRadius = 0.2f;
    assist->texScaleRatio = 2.5f;
    return root;
}

GameObject* buildDashLine(World& world) {
    GameObject* root = world.createObject("DashLine");
    // The renderer sits on the root beside DashLine, so line(), which makes a child, does not fit
    // here.
    auto* r = root->addComponent<engine::LineRenderer>();
    r->startWidth = r->endWidth = 0.15f;
    r->setSharedMaterial(shotart::blended(shotart::dash()));
    root->addComponent<DashLine>();
    return root;
}

GameObject* buildPassHint(World& world) {
    GameObject* root = world.createObject("PassHint");
    GameObject* graphic = shotart::spriteObject(world, "graphic", root->transform(),
                                                shotart::sprite(shotart::arrowHead(), 0.6f), kMarker, false);
    // Pointing down at the team-mate.
    graphic->transform()->setLocalRotation(engine::Quaternion::identity);
    // The identity rotation stands the picture upright again after spriteObject laid it flat. The
    // arrow head is drawn with its tip at the top, so -1 on y turns it over, and the centred pivot
    // keeps it in place.
    graphic->transform()->setLocalScale({1, -1, 1});
    root->addComponent<PassHint>();
    return root;
}

GameObject* buildDragBallTuto(World& world) {
    GameObject* root = world.createObject("DragBallTuto");
    // The three hands share the fingertip as pivot, so changing between them keeps the tip on the
    // same point although the second and third are a tenth smaller.
    GameObject* finger = childObject(world, "TutoFinger", root->transform(), Vector3::zero);
    // Big enough to read as a hand from the free kick's camera far behind the ball.
    shotart::spriteObject(world, "sprite0", finger->transform(),
                          shotart::sprite(shotart::finger(), kFingerWidth, shotart::FINGER_TIP), Color::white,
                          true);
    shotart::spriteObject(world, "sprite1", finger->transform(),
                          shotart::sprite(shotart::finger(), kFingerWidth * 0.9f, shotart::FINGER_TIP),
                          {0.9f, 0.9f, 0.9f, 1}, true);
    GameObject* pressed = shotart::spriteObject(
        world, "sprite2", finger->transform(),
        shotart::sprite(shotart::finger(), kFingerWidth * 0.9f, shotart::FINGER_TIP), kMarker, true);
    // Where the finger presses: a ring on the grass under its tip.
    shotart::spriteObject(world, "touch", pressed->transform(), shotart::sprite(shotart::ring(), 0.8f),
                          kMarker, false);
    GameObject* aim = childObject(world, "aim", root->transform(), Vector3::zero);
    shotart::spriteObject(world, "mark", aim->transform(), shotart::sprite(shotart::ring(), 1.2f), kMarker,
                          false);
    // The label stands 0.8 m above the aim mark and turns to the camera. Its wording is not set
    // here.
    GameObject* label = childObject(world, "text", aim->transform(), {0, 0.8f, 0});
    auto* text = label->addComponent<engine::TextMesh>();
    text->characterSize = 0.55f;
    text->faceCamera = true;
    text->color = kMarker;
    root->addComponent<DragBallTuto>();
    return root;
}

GameObject* buildClickBallTuto(World& world) {
    GameObject* root = world.createObject("ClickBallTuto");
    GameObject* mark = childObject(world, "sprite", root->transform(), Vector3::zero);
    // Put together by hand, because spriteObject would lay a picture that does not face the camera
    // flat on the ground. This mark keeps its parent's rotation.
    auto* r = mark->addComponent<engine::SpriteRenderer>();
    r->sprite = shotart::sprite(shotart::ring(), 0.035f);
    r->color = kMarker;
    r->faceCamera = false;
    r->setSharedMaterial(engine::Material::defaultUnlitTransparent());
    root->addComponent<ClickBallTuto>();
    return root;
}

}  // namespace

// Passes on the builder functions themselves and calls none of them, so nothing is created here.
// The names are the controls' own constants, which keeps the registered name and the one a control
// asks for the same. Register before the first of these templates is needed.
void registerShotTemplates(World& world) {
    world.registerTemplate(DragBallDirtection::TEMPLATE, buildDragBallDirtection);
    world.registerTemplate(ChooseDirAndPower::TEMPLATE, buildChooseDirAndPower);
    world.registerTemplate(TouchBallPanel::TEMPLATE, buildTouchBallPanel);
    world.registerTemplate(Shoot::SHOOT_EFFECT, buildShootEffect);
    world.registerTemplate(DragHintEffect::TEMPLATE, buildDragHintEffect);
    world.registerTemplate(DragAssist::TEMPLATE, buildDragAssist);
    world.registerTemplate(DashLine::TEMPLATE, buildDashLine);
    world.registerTemplate(PassHint::TEMPLATE, buildPassHint);
    world.registerTemplate(DragBallTuto::TEMPLATE, buildDragBallTuto);
    world.registerTemplate(ClickBallTuto::TEMPLATE, buildClickBallTuto);
}
