/*
 * Shows a marker above a pass target and turns it to the camera. create makes it from the template
 * and awake picks the graphic; refresh then decides each frame whether it shows and where it
 * stands.
 */
#include "controls/PassHint.h"

#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "engine/core/World.h"

using engine::Vector3;

PassHint* PassHint::create(engine::Transform* target) {
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    if (!go) return nullptr;
    auto* hint = go->getComponent<PassHint>();
    if (!hint) hint = go->addComponent<PassHint>();
    hint->target = target;
    return hint;
}

void PassHint::awake() {
    myTrans = transform();
    // A graphic already set is kept. Hiding a child rather than this object lets update go on and
    // show it again.
    if (!graphic && transform()->childCount() > 0) graphic = transform()->child(0)->gameObject();
}

void PassHint::refresh() {
    KickSession* session = KickSession::instance();
    // Index 1 is the fallback only while no target is set; once found, it stays.
    if (!target && session && session->teamMates.size() > 1 && session->teamMates[1])
        target = session->teamMates[1]->transform();
    ACam* acam = KickSceneInit::enabledCam();
    const bool show = session && target && !session->choosedTouchPoint && session->shootedNum == 0 && acam &&
                      acam->cam && acam->cam->enabled();
    if (graphic) graphic->setActive(show);
    if (!show || !graphic) return;
    graphic->transform()->setPosition(target->position() + Vector3::up * HEIGHT);
    // Facing against the camera's view direction keeps the graphic parallel to the screen wherever
    // it stands.
    graphic->transform()->setRotation(engine::Quaternion::LookRotation(-acam->cam->transform()->forward()));
}
