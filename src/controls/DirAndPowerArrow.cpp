/*
 * Shows a power from 0 to 1 as bar length and colour.
 */
#include "controls/DirAndPowerArrow.h"

void DirAndPowerArrow::setPowerPercent(float v) {
    if (mask) mask->setLocalScale({v, 1, 1});
    if (powerImg) powerImg->color = engine::Color::Lerp(minColor, maxColor, v);
}
