#include "ui/match/ExpAddView.h"

#include "career/Cookie.h"
#include "career/K4RExpUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RTrainingManager.h"
#include "controls/SkillUtil.h"
#include "core/SceneNames.h"
#include "engine/ui/Canvas.h"
#include "levelgen/DifficultyUtil.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "services/SoundManager.h"
#include "ui/match/ExpBar.h"

static_assert(K4RTrainingManager::STAR_EXP == SkillUtil::starExp,
              "a training star's experience is one value");

ExpAddView* ExpAddView::create(bool canInteract) {
    ExpAddView* view = open<ExpAddView>(LAYOUT);
    if (view) view->canInteract = canInteract;
    return view;
}

int ExpAddView::addedExp() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    return career ? career->trainingExp : 0;
}

bool ExpAddView::hasWaitingExp() {
    return addedExp() > 0 && !K4RExpUtil::isSkillFull();
}

ExpBar* ExpAddView::bar(bool left) const {
    return child<ExpBar>(left ? "Panel/leftBar" : "Panel/rightBar");
}

void ExpAddView::awake() {
    attach<ExpBar>("Panel/leftBar");
    attach<ExpBar>("Panel/rightBar");
    onClick("Panel/leftBtn", [this] { onAddLeft(); });
    onClick("Panel/rightBtn", [this] { onAddRight(); });
    onClick("Panel/closeBtn", [this] { onClose(); });
    onClick("bg", [this] { onClose(); });
    onClick("Panel/hintBtn", [this] { toggleHint(); });
    onClick("Panel/leaderboardPart/leaderBoardBtn", [this] { onLeaderBoard(); });
}

void ExpAddView::start() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    exp = addedExp();
    if (canInteract && (!career || K4RExpUtil::isSkillFull() || exp <= 0)) {
        if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->setEnabled(false);
        onContinue();
        return;
    }
    show("Panel/leftFinger", false);
    show("Panel/rightFinger", false);
    show("Panel/hintObj", false);
    const int left = career ? career->skill.leftFootExpNew : 0;
    const int right = career ? career->skill.rightFootExpNew : 0;
    show("Panel/closeBtn", !canInteract);
    setInteractable("bg", !canInteract);
    show("Panel/expParts", canInteract);
    show("Panel/leaderboardPart", !canInteract);
    show("Panel/leftBtn", canInteract);
    show("Panel/rightBtn", canInteract);
    if (!canInteract) {
        show("Panel/labelObj", false);
        if (ExpBar* b = bar(true)) b->tweenToCurrentValue(left, false);
        if (ExpBar* b = bar(false)) b->tweenToCurrentValue(right, false);
        return;
    }
    if (ExpBar* b = bar(true)) b->setValue(left, 0, {}, {});
    if (ExpBar* b = bar(false)) b->setValue(right, 0, {}, {});
    setText("Panel/expParts/expTxt", std::to_string(exp));
    const bool hintShown = Cookie::shownClickSkillHint();
    show("Panel/labelObj", !hintShown || DifficultyUtil::isForBeginer());
    invoke(
        "fingers",
        [this] {
            if (added) return;
            show("Panel/leftFinger", true);
            show("Panel/rightFinger", true);
        },
        hintShown ? FINGER_DELAY : FIRST_FINGER_DELAY);
    if (!hintShown) Cookie::setShownClickSkillHint(1);
}

void ExpAddView::addTo(bool left) {
    if (added || !canInteract || K4RExpUtil::currentLevel(left) >= 100) return;
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    show("Panel/leftBtn", false);
    show("Panel/rightBtn", false);
    const int before = left ? career->skill.leftFootExpNew : career->skill.rightFootExpNew;
    engine::Ref<ExpAddView> self(this);
    if (ExpBar* b = bar(left))
        b->setValue(before, exp, {}, [self](int) {
            if (self && !self->destroyed())
                self->invoke(
                    "continue", [self] { self->onContinue(); }, CONTINUE_DELAY);
        });
    K4RExpUtil::addExp(exp, left, false);
    // Given to a foot, the experience no longer waits; one save holds both.
    career->trainingExp = 0;
    K4RGlobalCookie::saveCurrentLeague();
    added = true;
    SoundManager::playSound("clickSkill", 0, 1, 1);
    show("Panel/leftFinger", false);
    show("Panel/rightFinger", false);
    Achievements::chcekSkillFull();
}

void ExpAddView::onClose() {
    close();
}

void ExpAddView::toggleHint() {
    show("Panel/hintObj", !shown("Panel/hintObj"));
}

void ExpAddView::onContinue() {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}

void ExpAddView::onLeaderBoard() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const int score = career ? career->skill.leftFootExpNew + career->skill.rightFootExpNew : 0;
    submitToLeaderboard("Panel/leaderboardPart/leaderBoardBtn", GPlay::LEADER_BOARD_ID_FOR_SKILL, score);
}
