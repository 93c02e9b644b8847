#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// The texts of the challenge cells.
namespace ChallengeText {

inline void set(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

// "+n", its holder (the text's parent: icon and number) shown only for an award above 0.
inline void award(engine::Text* t, int value) {
    if (!t) return;
    t->setText("+" + std::to_string(value));
    engine::Transform* holder = t->transform()->parent();
    (holder ? holder->gameObject() : t->gameObject())->setActive(value > 0);
}

}  // namespace ChallengeText
