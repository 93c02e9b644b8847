/*
 * Lays two world-space lines from a point along two ground angles and recolours them while the
 * drag is out of range. The red is repainted every frame by a routine whose handle doubles as the
 * out-of-range flag, so draw leaves the colours alone while that handle is set.
 */
#include "controls/DragBallRestrainLine.h"

#include <cmath>

using engine::Vector3;

void DragBallRestrainLine::setVisible(bool on) {
    if (on == _visible) return;
    _visible = on;
    if (minRender) minRender->setEnabled(on);
    if (maxRender) maxRender->setEnabled(on);
}

void DragBallRestrainLine::draw(Vector3 p, float minRadian, float maxRadian) {
    if (_drawn && p == _startPos && minRadian == _minRadian && maxRadian == _maxRadian) return;
    _drawn = true;
    _startPos = p;
    _minRadian = minRadian;
    _maxRadian = maxRadian;
    const Vector3 from = p + Vector3{0, 0.05f, 0};
    auto line = [&](engine::LineRenderer* r, float a) {
        if (!r) return;
        r->useWorldSpace = true;
        // Angle 0 runs along +x and a quarter turn along +z, so at 90 degrees the line ends 8 m
        // further in z.
        r->positions = {from, from + Vector3{LENGTH * std::cos(a), 0, LENGTH * std::sin(a)}};
    };
    line(minRender.get(), minRadian);
    line(maxRender.get(), maxRadian);
    if (!_tint) colour(orgColor, transparentColor);
}

void DragBallRestrainLine::setIsOutOfRange(bool out) {
    if (out) {
        if (!_tint) _tint = startRoutine(tintRed());
        return;
    }
    if (_tint) {
        stopRoutine(_tint);
        // Clearing the handle turns isOutOfRange false and lets the next true start the routine
        // again.
        _tint = {};
    }
    colour(orgColor, transparentColor);
}

engine::Routine DragBallRestrainLine::tintRed() {
    for (;;) {
        colour(engine::Color::red, transparentColorRed);
        co_await engine::nextFrame();
    }
}

void DragBallRestrainLine::colour(engine::Color start, engine::Color end) {
    for (engine::LineRenderer* r : {minRender.get(), maxRender.get()}) {
        if (!r) continue;
        r->startColor = start;
        r->endColor = end;
    }
}
