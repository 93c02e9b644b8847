/*
 * Draws one training level and carries a tap on it through to the start of a run. A redraw takes
 * stars and colours from the training records, and holds back the stars of the level just played
 * so that starLater can light them in turn. A tap first asks PracticeRules whether the level may
 * start; if so, the list is blocked, the cell darkens and startLevel runs the delayed start. A
 * refused start undoes the block, the loading screen and the darkening.
 */
#include "ui/economy/TrainingRender.h"

#include <string>

#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RSideModeRuns.h"
#include "career/K4RTrainingManager.h"
#include "career/TalentsUtil.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/PracticeRules.h"
#include "ui/economy/QuickShopView.h"
#include "ui/economy/Seams.h"
#include "ui/framework/Alert.h"
#include "ui/framework/StageLoading.h"

namespace {

const engine::Color UNEARNED{0, 0, 0, 0.7f};
const engine::Color EARNED{1, 0.92f, 0.016f, 1};
const engine::Color DIMMED_TEXT = engine::Color::white * 0.8f;

}  // namespace

int TrainingRender::level() const {
    const int* l = dataAs<int>();
    return l ? *l : 0;
}

void TrainingRender::refreshView() {
    ARender::refreshView();
    const int lv = level();
    if (lv == 0) return;
    const int a = K4RTrainingManager::getStar(lv);
    const int current = K4RTrainingManager::currentLevel();
    if (engine::Text* t = txt.get()) t->setText(std::to_string(lv));
    if (engine::Text* t = kickTypeTxt.get()) t->gameObject()->setActive(false);
    const K4RTraningMatch* run = K4RTraningMatch::instance();
    // The last run still exists, was on this level, and the mode is still training: the player has
    // just come back from it.
    const bool justPlayed = run && run->level == lv && KickSession::mode == KickGameMode::TRAINING;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i].get();
        if (!star) continue;
        const bool earned = static_cast<int>(i) < a;
        // Stars of the level just played begin unlit even though they are earned; starLater gives
        // them their colour.
        star->color = earned && !justPlayed ? EARNED : UNEARNED;
        if (earned && justPlayed) startRoutine(starLater(static_cast<int>(i)));
    }
    auto* bg = getComponent<engine::Image>();
    switch (PracticeRules::look(lv, a, current)) {
        case TrainingLook::DONE:
            if (bg) bg->color = doneColor;
            if (engine::Text* t = txt.get()) t->color = DIMMED_TEXT;
            break;
        case TrainingLook::GOOD:
            if (bg) bg->color = goodColor;
            break;
        case TrainingLook::BAD:
            if (bg) bg->color = badColor;
            if (engine::Text* t = txt.get()) t->color = DIMMED_TEXT;
            break;
    }
}

engine::Routine TrainingRender::starLater(int index) {
    // The index staggers the stars: the first lights after 0.8 s, the second after 0.9 s, the
    // third after 1.0 s.
    co_await engine::seconds(0.8f + 0.1f * static_cast<float>(index));
    engine::Image* star = stars[static_cast<std::size_t>(index)].get();
    if (!star) co_return;
    star->color = EARNED;
    engine::Transform* t = star->transform();
    engine::Tween::scale(t, engine::Vector3{1.5f, 1.5f, 1}, 0.3f);
    // The delay equals the length of the growing tween, so the star swells to 1.5 in 0.3 s and is
    // back at 1 after 0.6 s. Without it both tweens would work on the scale at once.
    engine::Tween::scale(t, engine::Vector3{1, 1, 1}, 0.3f)->setDelay(0.3f);
}

void TrainingRender::onClickRender() {
    ARender::onClickRender();
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const int lv = level();
    if (!record || lv == 0) return;
    const bool better = TalentsUtil::isObtained(TalentsID::BETTER_TRAINING);
    // Only START leaves this switch and goes on; the other answers return before anything is
    // blocked or darkened.
    switch (PracticeRules::trainingStart(lv, K4RTrainingManager::getStar(lv),
                                         K4RTrainingManager::currentLevel(), *record, better,
                                         K4REnergyControler::currentEnergy())) {
        case TrainingStart::NOTHING:
            return;
        case TrainingStart::TOO_MANY:
            Alert::create(LM::getText("tooManyTrain", {PracticeRules::trainingLimit(better)}), nullptr,
                          nullptr, false);
            return;
        case TrainingStart::ENERGY_SHOP:
            QuickShopView::create(ShopViewShowEnum::ENERGY, nullptr);
            return;
        case TrainingStart::START:
            break;
    }
    // The blocker goes up before the waits in startLevel, 0.85 s and 0.5 s, so that it covers the
    // 1.35 s before the start command.
    block(true);
    if (auto* bg = getComponent<engine::Image>()) {
        const engine::Color from = bg->color;
        const engine::Color to = from * engine::Color::grey;
        // The tween holds a Ref, not the raw pointer, because the image may be gone before the
        // 0.15 s are over.
        engine::Ref<engine::Image> image = bg;
        engine::Tween::to(
            bg, [] { return 0.0f; },
            [image, from, to](float t) {
                if (engine::Image* i = image.get()) i->color = engine::Color::Lerp(from, to, t);
            },
            1.0f, 0.15f);
    }
    startRoutine(startLevel(lv));
}

void TrainingRender::block(bool on) {
    // The blocker is looked up under the root canvas, not the nearest one; a layout without it
    // simply leaves clicks unblocked.
    if (engine::Canvas* c = getComponentInParent<engine::Canvas>())
        if (engine::Transform* blocker = c->rootCanvas()->transform()->find("blockClick"))
            blocker->gameObject()->setActive(on);
}

engine::Routine TrainingRender::startLevel(int lv) {
    co_await engine::seconds(START_DELAY);
    StageLoading::create("", true);
    co_await engine::seconds(LOAD_DELAY);
    // On success the blocker and the loading screen stay up; only the refused path below takes
    // them down.
    if (startTraining(lv)) {
        // Spent only for a run that starts: a start that is refused costs nothing.
        K4REnergyControler::costAEnergy(false);
        K4RGlobalCookie::saveCurrentLeague();
        co_return;
    }
    StageLoading::remove();
    block(false);
    // The redraw also sets the background back to its proper colour, which the tap had darkened.
    refreshView();
}
