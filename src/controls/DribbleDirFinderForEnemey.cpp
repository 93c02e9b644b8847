/*
 * Narrows the inherited direction search to bodies on the FRIEND layer.
 */
#include "controls/DribbleDirFinderForEnemey.h"

#include "core/Layers.h"

int DribbleDirFinderForEnemey::getEnemeyMask() const {
    return Layers::maskOf(Layers::FRIEND);
}
