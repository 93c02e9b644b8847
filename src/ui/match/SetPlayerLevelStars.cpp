/*
 * Lights as many stars as the level reached by the star points and dims the rest; paint() needs no
 * component, so it can colour any root.
 */
#include "ui/match/SetPlayerLevelStars.h"

#include "career/K4RStarPointsUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void SetPlayerLevelStars::paint(engine::Transform& root, int points, engine::Color unlit, engine::Color lit) {
    const int level = K4RStarPointsUtil::levelOf(points);
    for (int star = 1; star <= 3; ++star) {
        engine::Transform* part = root.find("star" + std::to_string(star));
        if (!part) continue;
        // At level 2, star1 and star2 are lit and star3 is not.
        for (engine::Image* image : part->gameObject()->getComponentsInChildren<engine::Image>(true))
            image->color = level >= star ? lit : unlit;
    }
}

void SetPlayerLevelStars::start() {
    paint(*transform(), K4RStarPointsUtil::starPoints(), c1, c2);
}
