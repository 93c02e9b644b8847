/*
 * Draws the aim line during a drag by recomputing both ends each frame from the drag's direction
 * and power. The dashed line is a separate object that start() creates beside this one and
 * onDestroy() removes, so the two end together. Each late update either removes the component,
 * refreshes the line or hides it.
 */
#include "controls/AimLine.h"

#include <cmath>

#include "controls/DashLine.h"
#include "controls/DragBallDirtection.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "engine/core/World.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

namespace {

constexpr float kBeyondArrow = 0.5f;  // m past the arrow's full length
constexpr float kStartHeight = 0.2f;
constexpr float kFreeEndHeight = 0.3f;

}  // namespace

DashLine* AimLine::dashLine() const {
    return _dashLine ? _dashLine->getComponent<DashLine>() : nullptr;
}

void AimLine::start() {
    _dashLine = engine::instantiate(DashLine::TEMPLATE, transform()->parent());
    _dbd = getComponent<DragBallDirtection>();
    if (_dbd) ball = _dbd->ballTrans();
    if (ball) {
        // Half the collider's width becomes the sweep radius; without a ball or collider the
        // default of 1 stays.
        if (auto* collider = ball->gameObject()->getComponent<engine::Collider>())
            _ballRadius = collider->bounds().size().x / 2;
    }
    boundaryLayer = Layers::getLayerMask(Layers::BOUNDARY);
    setShown(false);
}

void AimLine::onDestroy() {
    if (_dashLine) engine::destroy(_dashLine.get());
}

void AimLine::lateUpdate() {
    KickSession* session = KickSession::instance();
    if (session && session->powerAndDirSelected) {
        engine::destroy(this);
        return;
    }
    if (_dbd && ball && _dbd->isDragingBall() && _dbd->isMeetMinDragDis()) {
        refresh();
    } else {
        setShown(false);
    }
}

void AimLine::refresh() {
    const Vector3 u = _dbd->shootDir();
    const float p = _dbd->powerPercent;
    const Vector3 ballPos = ball->position();
    // The start moves out with the power, so at half power it lies half of maxDragDis plus 0.25 m
    // from the ball.
    Vector3 start = ballPos + u * p * (_dbd->maxDragDis + kBeyondArrow);
    start.y = kStartHeight;
    Vector3 end = start + u * p * maxDis;
    end.y = kFreeEndHeight;
    engine::RaycastHit hit;
    // A sphere of the ball's radius is swept, so the line stops where the ball's body would touch
    // the boundary, not just its centre.
    if (engine::Physics::SphereCast(start, _ballRadius, u, hit, maxDis, Layers::maskOf(Layers::BOUNDARY)))
        end = hit.point;
    // The heights set above serve only the cast; the drawn line lies level with the ball.
    start.y = ballPos.y;
    end.y = ballPos.y;
    // A start at or past the goal line leaves nothing to aim along, so the line collapses to a
    // point and is hidden below.
    if (start.z >= GameConfig::doorPos.z) end = start;
    if (DashLine* line = dashLine()) line->setPos(start, end);
    setShown(start.z < GameConfig::doorPos.z && std::abs(start.x - GameConfig::doorPos.x) < HALF_PITCH);
}

void AimLine::setShown(bool on) {
    DashLine* line = dashLine();
    if (engine::LineRenderer* r = line ? line->line() : nullptr) r->setEnabled(on);
}
