/*
 * Shows the power as body length, head position and a shared colour; hiding switches off only the
 * two sprites, so power set meanwhile still shows later.
 */
#include "controls/DragArrow.h"

void DragArrow::setPowerPercent(float v) {
    if (maskTrans) maskTrans->setLocalScale({v, 1, 1});
    const engine::Color c = engine::Color::Lerp(minColor, maxColor, v);
    if (bodyImg) bodyImg->color = c;
    if (headImg) headImg->color = c;
    if (headTrans) headTrans->setLocalPosition(engine::Vector3::Lerp(p0, p1, v));
}

void DragArrow::setVisible(bool on) {
    if (bodyImg) bodyImg->setEnabled(on);
    if (headImg) headImg->setEnabled(on);
}

bool DragArrow::visible() const {
    return bodyImg && bodyImg->enabled();
}
