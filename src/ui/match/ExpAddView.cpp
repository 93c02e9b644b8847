/*
 * Gives the experience waiting in the career record to one foot, or only shows both feet. create()
 * sets the mode in canInteract and start() arranges the panel for it. A click on a foot goes
 * through addTo(), which starts the bar filling and, in the same call, moves the experience into
 * the career and saves it. The bar's end callback then leads to the league scene after a short
 * delay. The added flag lets one gift through for each opened view.
 */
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
#include "ui/framework/Callbacks.h"
#include "ui/match/ExpBar.h"

using namespace screen_parts;

// The two constants live in separate headers; if one is changed alone, the build stops here.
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
    return (left ? leftBar_ : rightBar_).get();
}

void ExpAddView::awake() {
    leftBar_ = attach<ExpBar>("Panel/leftBar");
    rightBar_ = attach<ExpBar>("Panel/rightBar");
    leftBtn_ = object(*this, "Panel/leftBtn");
    rightBtn_ = object(*this, "Panel/rightBtn");
    closeBtn_ = object(*this, "Panel/closeBtn");
    leftFinger_ = object(*this, "Panel/leftFinger");
    rightFinger_ = object(*this, "Panel/rightFinger");
    hintObj_ = object(*this, "Panel/hintObj");
    expParts_ = object(*this, "Panel/expParts");
    expTxt_ = part<engine::Text>(*this, "Panel/expParts/expTxt");
    leaderboardPart_ = object(*this, "Panel/leaderboardPart");
    labelObj_ = object(*this, "Panel/labelObj");
    onClick(this, "Panel/leftBtn", &ExpAddView::onAddLeft);
    onClick(this, "Panel/rightBtn", &ExpAddView::onAddRight);
    onClick(this, "Panel/closeBtn", &ExpAddView::onClose);
    bg_ = onClick(this, "bg", &ExpAddView::onClose);
    onClick(this, "Panel/hintBtn", &ExpAddView::toggleHint);
    leaderBoardBtn_ = onClick(this, "Panel/leaderboardPart/leaderBoardBtn", &ExpAddView::onLeaderBoard);
}

void ExpAddView::start() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    exp = addedExp();
    // With no career, a full skill or nothing to give there is no choice to make, so the canvas is
    // hidden and the league scene loads at once.
    if (canInteract && (!career || K4RExpUtil::isSkillFull() || exp <= 0)) {
        if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->setEnabled(false);
        onContinue();
        return;
    }
    show(leftFinger_, false);
    show(rightFinger_, false);
    show(hintObj_, false);
    const int left = career ? career->skill.leftFootExpNew : 0;
    const int right = career ? career->skill.rightFootExpNew : 0;
    // Closing by button or background belongs to the viewing mode; the interactive mode goes on
    // only after a foot is chosen.
    show(closeBtn_, !canInteract);
    setInteractable(bg_, !canInteract);
    show(expParts_, canInteract);
    show(leaderboardPart_, !canInteract);
    show(leftBtn_, canInteract);
    show(rightBtn_, canInteract);
    if (!canInteract) {
        show(labelObj_, false);
        if (ExpBar* b = bar(true)) b->tweenToCurrentValue(left, false);
        if (ExpBar* b = bar(false)) b->tweenToCurrentValue(right, false);
        return;
    }
    // Adding 0 gives an empty plan, so the bar draws the foot's present experience and stands
    // still, with no callbacks to run.
    if (ExpBar* b = bar(true)) b->setValue(left, 0, {}, {});
    if (ExpBar* b = bar(false)) b->setValue(right, 0, {}, {});
    setText(expTxt_, std::to_string(exp));
    // Read before the flag is set below, so the first visit still shows the label and gets the 5
    // second finger delay; later visits wait 10 seconds.
    const bool hintShown = Cookie::shownClickSkillHint();
    show(labelObj_, !hintShown || DifficultyUtil::isForBeginer());
    invoke(
        "fingers",
        [this] {
            // The foot may be chosen before the delay runs out, and the fingers must then stay
            // hidden.
            if (added) return;
            show(leftFinger_, true);
            show(rightFinger_, true);
        },
        hintShown ? FINGER_DELAY : FIRST_FINGER_DELAY);
    if (!hintShown) Cookie::setShownClickSkillHint(1);
}

void ExpAddView::addTo(bool left) {
    // A foot at level 100 takes nothing, and since the buttons are still shown at this point the
    // player can pick the other one.
    if (added || !canInteract || K4RExpUtil::currentLevel(left) >= 100) return;
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    show(leftBtn_, false);
    show(rightBtn_, false);
    // Taken before addExp() so that the bar starts from the total without the gift: 500 with 40 to
    // add fills from 500 to 540.
    const int before = left ? career->skill.leftFootExpNew : career->skill.rightFootExpNew;
    if (ExpBar* b = bar(left))
        b->setValue(before, exp, {}, whileAlive(this, [](ExpAddView& v, int) {
                        v.invoke(
                            "continue", [view = &v] { view->onContinue(); }, CONTINUE_DELAY);
                    }));
    // The record changes at the click while the bar is still filling, so the outcome does not
    // depend on the animation reaching its end.
    K4RExpUtil::addExp(exp, left, false);
    // Given to a foot, the experience no longer waits; one save holds both.
    career->trainingExp = 0;
    K4RGlobalCookie::saveCurrentLeague();
    added = true;
    SoundManager::playSound("clickSkill", 0, 1, 1);
    show(leftFinger_, false);
    show(rightFinger_, false);
    Achievements::chcekSkillFull();
}

void ExpAddView::onClose() {
    close();
}

void ExpAddView::toggleHint() {
    if (engine::GameObject* hint = hintObj_.get()) hint->setActive(!hint->activeInHierarchy());
}

void ExpAddView::onContinue() {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}

void ExpAddView::onLeaderBoard() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // The score is the sum of both feet, or 0 without a career.
    const int score = career ? career->skill.leftFootExpNew + career->skill.rightFootExpNew : 0;
    submitToLeaderboard(leaderBoardBtn_, GPlay::LEADER_BOARD_ID_FOR_SKILL, score);
}
