/*
 * Keeps the mini-games' displays in step with the run being played. The base class subscribes to
 * the run's change event and to the touch-ball events in start, and gives the tokens back in
 * onDestroy; subclasses say which run to follow and what to redraw. The points displays compare
 * the new state with what they last showed, to decide on a pulse or a new chance count. The
 * training display redraws its dots from the recorded results, and between records polls the kick
 * session each frame to mark the current dot early.
 */
#include "ui/match/MiniGameKickUI.h"

#include <algorithm>
#include <string>

#include "career/K4RSideModeRuns.h"
#include "career/TalentsUtil.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/Callbacks.h"
#include "ui/match/MiniGameLayouts.h"

void MiniGameKickUI::start() {
    // A display started without a run gets no updates later, since the subscription is tried only
    // here.
    if (engine::Event<>* e = runChanged()) {
        _runToken = e->add(whileAlive(this, [](MiniGameKickUI& s) { s.onRunChanged(); }));
        _listening = true;
    }
    if (KickSession* session = KickSession::instance()) {
        _touchStart = session->onTouchBigBallStart.add(
            whileAlive(this, [](MiniGameKickUI& s) { s.showCanvas(false); }));
        _touchEnd =
            session->onTouchBigBallEnd.add(whileAlive(this, [](MiniGameKickUI& s) { s.showCanvas(true); }));
    }
}

void MiniGameKickUI::onDestroy() {
    // The token is 0 until something was added, so the flag tells a real subscription from none.
    if (_listening)
        if (engine::Event<>* e = runChanged()) e->remove(_runToken);
    if (KickSession* session = KickSession::instance()) {
        session->onTouchBigBallStart.remove(_touchStart);
        session->onTouchBigBallEnd.remove(_touchEnd);
    }
}

void MiniGameKickUI::showCanvas(bool on) {
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setEnabled(on);
}

void PointsKickUI::start() {
    MiniGameKickUI::start();
    const Run r = run();
    if (engine::Text* t = chancesTxt.get()) t->setText("x" + std::to_string(chancesAtStart(r)));
    // Remembered so that onRunChanged can tell a chance given back from one used.
    _usedChances = r.usedChances;
    if (engine::Text* t = pointsTxt.get()) t->setText(std::to_string(r.points));
}

void PointsKickUI::onRunChanged() {
    const Run r = run();
    const std::string points = std::to_string(r.points);
    // The label itself serves as the memory of the last points. Coin kicks pulse only when the
    // number differs, dart kicks on each change, even one that scores nothing.
    if (engine::Text* t = pointsTxt.get(); t && (alwaysPulse() || t->text() != points)) {
        t->setText(points);
        pulse();
    }
    // Only a falling count redraws the label, as when a chance is returned: with 5 in total and
    // used going from 3 to 2 it becomes x3. A rising count leaves the label as it is.
    if (r.usedChances < _usedChances)
        if (engine::Text* t = chancesTxt.get())
            t->setText("x" + std::to_string(r.totalChances - r.usedChances));
    _usedChances = r.usedChances;
}

void PointsKickUI::pulse() {
    engine::Text* t = pointsTxt.get();
    if (!t) return;
    engine::Transform* tr = t->transform();
    engine::Tween::scale(tr, engine::Vector3{PULSE, PULSE, 1}, 0.3f);
    // Waits for the first tween to finish, so the text grows for 0.3 seconds and then shrinks back
    // for 0.3.
    engine::Tween::scale(tr, engine::Vector3{1, 1, 1}, 0.3f)->setDelay(0.3f);
}

CoinKickUI* CoinKickUI::create() {
    return MiniGameLayouts::create<CoinKickUI>(LAYOUT);
}

engine::Event<>* CoinKickUI::runChanged() const {
    K4RKickCoinMatch* r = K4RKickCoinMatch::instance();
    return r ? &r->onChangedHandler : nullptr;
}

PointsKickUI::Run CoinKickUI::run() const {
    const K4RKickCoinMatch* r = K4RKickCoinMatch::instance();
    return r ? Run{r->points, r->totalChances, r->usedChances} : Run{};
}

int CoinKickUI::chancesAtStart(const Run& r) const {
    // The kick about to be taken is already left out: with 5 in total and 2 used it shows 2. On a
    // run with all chances used the difference would be -1, hence the max.
    return std::max(0, r.totalChances - r.usedChances - 1);
}

DartKickUI* DartKickUI::create() {
    return MiniGameLayouts::create<DartKickUI>(LAYOUT);
}

engine::Event<>* DartKickUI::runChanged() const {
    K4RKickDartMatch* r = K4RKickDartMatch::instance();
    return r ? &r->onChangedHandler : nullptr;
}

PointsKickUI::Run DartKickUI::run() const {
    const K4RKickDartMatch* r = K4RKickDartMatch::instance();
    return r ? Run{r->points, r->totalChances, r->usedChances} : Run{};
}

TrainingKickUI* TrainingKickUI::create() {
    return MiniGameLayouts::create<TrainingKickUI>(LAYOUT);
}

engine::Event<>* TrainingKickUI::runChanged() const {
    K4RTraningMatch* r = K4RTraningMatch::instance();
    return r ? &r->onChangedHandler : nullptr;
}

namespace {

void showChild(engine::Image& dot, int i, bool on) {
    engine::Transform* t = dot.transform();
    if (i < t->childCount()) t->child(i)->gameObject()->setActive(on);
}

}  // namespace

void TrainingKickUI::start() {
    haveTalent = TalentsUtil::isObtained(TalentsID::BETTER_TRAINING);
    // The base start has to be called by hand, or the dots would not follow the run.
    MiniGameKickUI::start();
    refreshView();
}

void TrainingKickUI::refreshView() {
    const K4RTraningMatch* r = K4RTraningMatch::instance();
    const std::size_t done = r ? r->goalArr.size() : 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i].get();
        if (!dot) continue;
        if (i < done) {
            // The run can't be null here, because done is 0 without one.
            const bool goal = r->goalArr[i];
            dot->color = goal ? engine::Color::green : engine::Color::red;
            showChild(*dot, 0, false);
            showChild(*dot, 1, goal);
            showChild(*dot, 2, !goal);
        } else {
            dot->color = engine::Color::white;
            showChild(*dot, 0, true);
        }
    }
}

void TrainingKickUI::update() {
    const KickSession* session = KickSession::instance();
    // An empty list must leave before the clamp below, whose upper bound would be -1.
    if (!session || dots.empty()) return;
    const K4RTraningMatch* r = K4RTraningMatch::instance();
    const int last = static_cast<int>(dots.size()) - 1;
    // The number of recorded results is the index of the dot in play. After the last result is
    // recorded that number equals the count of dots, and the clamp holds it on the last one.
    const int at = std::clamp(r ? static_cast<int>(r->goalArr.size()) : 0, 0, last);
    engine::Image* dot = dots[static_cast<std::size_t>(at)].get();
    if (!dot) return;
    const float dt = static_cast<float>(world().timeState().deltaTime);
    if (session->isWin()) {
        mark(*dot, true, dt);
        return;
    }
    if (!session->isLose()) return;
    // With the talent, a miss stays unmarked until this chance is listed as rewound, since the
    // kick may still be taken back. A goal needs no such wait.
    const bool rewindToCome = haveTalent && r && !r->rewindDicByTalents.contains(r->usedChances);
    if (rewindToCome || session->isPlayingBack) return;
    mark(*dot, false, dt);
}

void TrainingKickUI::mark(engine::Image& dot, bool goal, float dt) const {
    dot.color = goal ? engine::Color::green : engine::Color::red;
    showChild(dot, goal ? 1 : 2, true);
    engine::Transform* t = dot.transform();
    if (t->childCount() == 0) return;
    engine::Transform* marker = t->child(0);
    // The step is a share of the distance left, so it depends on the frame time: at 0.1 seconds
    // the ratio is 0.2 and the ease gives 0.36, taking the scale from 1 to 1.72 and then to about
    // 2.18. A frame of half a second or more lands on the target at once.
    const float k = engine::evaluateEase(engine::Ease::OutQuad, std::min(1.0f, dt / MARK_SECONDS));
    const engine::Vector3 s = marker->localScale();
    const engine::Vector3 to{MARK_SCALE, MARK_SCALE, MARK_SCALE};
    marker->setLocalScale(s + (to - s) * k);
    if (auto* image = marker->gameObject()->getComponent<engine::Image>())
        image->color.a += (0 - image->color.a) * k;
}
