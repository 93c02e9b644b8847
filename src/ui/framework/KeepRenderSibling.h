#pragma once
#include "engine/core/Component.h"

// On a child of a list that is no cell (a header, a footer): it stays first (or last) among the children
// through every rebuild and insertion.
class KeepRenderSibling : public engine::Component {
public:
    bool keepInFirst = true;
};
