/*
 * Mirrors the state of a running drag as two markers and a line, and removes itself once its
 * target is gone. Reading the drag in lateUpdate lets the target's own update go first.
 */
#include "controls/DragAssist.h"

#include "controls/DragBallDirtection.h"
#include "core/MatchHelper.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Vector3;

DragAssist* DragAssist::create(DragBallDirtection* target) {
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    if (!go) return nullptr;
    auto* assist = go->getComponent<DragAssist>();
    if (!assist) assist = go->addComponent<DragAssist>();
    assist->_target = target;
    return assist;
}

void DragAssist::awake() {
    if (transform()->childCount() > 0) {
        child = transform()->child(0)->gameObject();
        child->setActive(false);
    }
}

void DragAssist::start() {
    if (!_lineRender) return;
    _lineRender->positions.assign(2, Vector3::zero);
    lineRenderMat = _lineRender->material();
}

void DragAssist::lateUpdate() {
    DragBallDirtection* target = _target.get();
    if (!target) {
        engine::destroy(gameObject());
        return;
    }
    const bool show = target->isDragingBall() && target->isRealDrag() && target->dragLongEnough();
    if (child) child->setActive(show);
    if (show) refreshView();
}

void DragAssist::refreshView() {
    const DragBallDirtection& target = *_target;
    const Vector3 d = target.downPos();
    Vector3 e = target.endPos();
    const Vector3 u = MatchHelper::getNoYVec(e - d).normalized();
    // Beyond full power the end marker stays on the limit, at the press point's height.
    if (MatchHelper::getNoYVec(e - d).magnitude() > target.maxDragDis) e = d + u * target.maxDragDis;
    if (endObj) endObj->transform()->setPosition(e);
    if (startObj) startObj->transform()->setPosition(d);
    if (!_lineRender) return;
    const Vector3 s = d + u * startRadius;
    const Vector3 f = e - u * endRadius;
    // The line runs between the marker rims: with both radii 1, a 3 m drag draws from 1 to 2 m. At
    // 2 m or less the rims meet, the product is not positive and the line is switched off.
    _lineRender->setEnabled(Vector3::Dot(f - s, u) > 0);
    _lineRender->positions = {s, f};
    if (lineRenderMat) lineRenderMat->mainTextureScale = {(f - s).magnitude() * texScaleRatio, 1};
}
