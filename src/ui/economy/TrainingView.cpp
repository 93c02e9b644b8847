/*
 * Opens the training list at the group PracticeRules picks for the current level and the club's
 * half stars, and fills each group with its levels. The view only scrolls; each
 * TrainingGroupRender writes its own title and, a little later, numbers its cells through setData,
 * after which they draw themselves.
 */
#include "ui/economy/TrainingView.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RTrainingManager.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/Clicks.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/PracticeRules.h"
#include "ui/economy/TrainingRender.h"

TrainingView* TrainingView::create() {
    return EconomyLayouts::create<TrainingView>(LAYOUT);
}

void TrainingView::awake() {
    onClickAt(this, CLOSE_BTN, &TrainingView::close);
}

int TrainingView::targetGroup() const {
    return PracticeRules::scrollGroup(K4RTrainingManager::currentLevel(),
                                      TrainingGroupRender::clubHalfStars());
}

void TrainingView::start() {
    // Taken before the early return below, because close measures from it even when there is no
    // list to scroll.
    _t = static_cast<float>(world().timeState().time);
    engine::Transform* content = listTrans.get();
    if (!content) return;
    // The group positions read below come from the layout, so it must be brought up to date first.
    engine::Canvas::forceUpdateCanvases();
    const int target = targetGroup();
    for (TrainingGroupRender* g : gameObject()->getComponentsInChildren<TrainingGroupRender>(true)) {
        if (g->groupDex != target) continue;
        engine::Transform* scroll = content->parent() ? content->parent()->parent() : nullptr;
        const engine::Vector3 base = scroll ? scroll->localPosition() : engine::Vector3{0, 0, 0};
        // Moving the content by the negated sum brings the group into view: with the scroll at y
        // 100 and the group at y -900, the content goes to y 800.
        content->setLocalPosition((base + g->transform()->localPosition()) * -1.0f);
    }
}

void TrainingView::close() {
    if (world().timeState().time - _t < CLOSE_AFTER) return;
    // TrainingRender replays stars only in training mode, so leaving the list also ends that
    // replay until the mode is set again.
    KickSession::mode = KickGameMode::LEAGUE;
    world().destroy(gameObject());
}

int TrainingGroupRender::clubHalfStars() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const K4RTeamVO* club = record ? K4RTeamsConfigProxy::instance().getTeamVOByID(record->myClub) : nullptr;
    // No career record or an unknown club counts as 0 half stars.
    return club ? club->star : 0;
}

void TrainingGroupRender::start() {
    engine::Transform* title = transform()->find("title");
    auto* titleTxt = title ? title->gameObject()->getComponentInChildren<engine::Text>(true) : nullptr;
    if (titleTxt) {
        if (PracticeRules::groupLocked(groupDex, clubHalfStars())) {
            titleTxt->setText(LM::getText("trainingUnlock", {groupDex + 1}));
        } else {
            // Multiplying first keeps the integer division useful, and the result rounds down: 41
            // stars give 4100 / 60 = 68%.
            const int percent = K4RTrainingManager::getAllStarsOfGroup(groupDex) * 100 / 60;
            titleTxt->setText(LM::getText("progress_", {std::to_string(percent) + "%"}));
        }
    }
    // The groups are filled 0.1 s apart, so the cells are not all set up in one frame: group 0
    // waits 0 s, group 4 waits 0.4 s.
    invoke(
        "levels",
        [this] {
            engine::Transform* list = transform()->find("list");
            if (!list) return;
            // With twenty levels a group, group 2 starts at 2 * 20 + 1 = 41. The number rises only
            // for children that are level cells, so other children leave no gap.
            int level = groupDex * K4RTrainingManager::LEVELS_PER_GROUP + 1;
            for (int i = 0; i < list->childCount(); ++i)
                if (auto* cell = list->child(i)->gameObject()->getComponent<TrainingRender>())
                    cell->setData(level++);
        },
        0.1f * static_cast<float>(groupDex));
}
