/*
 * Shows the chances as a row of markers, one for each child of the bar. setData takes the look of
 * each marker from chanceMarkers, applies it and notes when a flash began; update then grows and
 * fades the flashes until their time is up. renders_ and flashStart_ share one index, so they must
 * keep the same length.
 */
#include "ui/match/ChancesBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/match/StatusBarRules.h"

namespace {

const engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

// The flash is the marker's first child; a marker without children simply has none.
engine::GameObject* flashOf(engine::GameObject* marker) {
    if (!marker || marker->transform()->childCount() == 0) return nullptr;
    return marker->transform()->child(0)->gameObject();
}

}  // namespace

void ChancesBar::awake() {
    for (int i = 0; i < transform()->childCount(); ++i)
        renders_.emplace_back(transform()->child(i)->gameObject());
    // A negative start time means that no flash is running.
    flashStart_.assign(renders_.size(), -1.0f);
}

engine::GameObject* ChancesBar::marker(int i) const {
    return i >= 0 && i < markerCount() ? renders_[static_cast<std::size_t>(i)].get() : nullptr;
}

bool ChancesBar::grey(int i) const {
    const engine::GameObject* m = marker(i);
    const engine::Image* image = m ? m->getComponent<engine::Image>() : nullptr;
    // An exact comparison works because setData writes this same constant.
    return image && image->color == GREY;
}

bool ChancesBar::flashing(int i) const {
    const engine::GameObject* flash = flashOf(marker(i));
    return flash && flash->activeSelf();
}

void ChancesBar::setData(int totalChances, int oldUsedNum, int newUsedNum) {
    const std::vector<ChanceMarker> looks =
        chanceMarkers(markerCount(), totalChances, oldUsedNum, newUsedNum);
    for (int i = 0; i < markerCount(); ++i) {
        engine::GameObject* m = marker(i);
        if (!m) continue;
        // Indexed by marker, so chanceMarkers must return an entry for each one.
        const ChanceMarker& look = looks[static_cast<std::size_t>(i)];
        m->setActive(look.shown);
        if (engine::Image* image = m->getComponent<engine::Image>())
            image->color = look.grey ? GREY : engine::Color::white;
        engine::GameObject* flash = flashOf(m);
        if (flash) {
            flash->setActive(look.flash);
            // The last flash may have left this enlarged and transparent, so scale and colour are
            // reset before it shows again.
            flash->transform()->setLocalScale({1, 1, 1});
            if (engine::Image* f = flash->getComponent<engine::Image>()) f->color = engine::Color::white;
        }
        flashStart_[static_cast<std::size_t>(i)] = look.flash ? engine::Time::time() : -1.0f;
    }
}

void ChancesBar::update() {
    for (std::size_t i = 0; i < flashStart_.size(); ++i) {
        if (flashStart_[i] < 0) continue;
        engine::GameObject* flash = flashOf(renders_[i].get());
        if (!flash) continue;
        // Runs from 0 to 1 over FLASH_TIME. Halfway, t = 0.5 gives scale 2 and alpha 0.5; at the
        // end they are 3 and 0.
        const float t = std::clamp((engine::Time::time() - flashStart_[i]) / FLASH_TIME, 0.0f, 1.0f);
        const float s = 1.0f + 2.0f * t;
        flash->transform()->setLocalScale({s, s, s});
        if (engine::Image* f = flash->getComponent<engine::Image>()) f->color.a = 1.0f - t;
        // Stops the animation only: the object stays active, though fully transparent, so flashing
        // still reports true until setData changes it.
        if (t >= 1.0f) flashStart_[i] = -1.0f;
    }
}
