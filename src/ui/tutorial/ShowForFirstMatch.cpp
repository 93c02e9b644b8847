/*
 * Hides its pointer, counts frame time up to the delay, then reads the career once to decide
 * whether to show it. The outcome is a pointer left hidden, one left shown, or one that update()
 * keeps matching to the preparation screen every frame.
 */
#include "ui/tutorial/ShowForFirstMatch.h"

#include "career/K4RGlobalCookie.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/match/PrepareMatchView.h"

void ShowForFirstMatch::start() {
    showPointer(false);
}

void ShowForFirstMatch::update() {
    if (_ticking) {
        tick();
        return;
    }
    if (_decided) return;
    _waited += engine::Time::deltaTime();
    // The small tolerance absorbs rounding in the summed frame times: with a delay of 1, a sum of
    // 0.99995 already decides.
    if (_waited >= delay - 1e-4f) decide();
}

void ShowForFirstMatch::decide() {
    // Set before the career check, so a missing career also counts as a final answer.
    _decided = true;
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career || career->playedTotalLeagueMatchs != 0) return;
    if (hideWhenPrepare) {
        _ticking = true;
        tick();
    } else {
        showPointer(true);
    }
    if (engine::Animator* a = animator.get()) a->setEnabled(false);
}

void ShowForFirstMatch::tick() {
    showPointer(PrepareMatchView::instance() == nullptr);
}

void ShowForFirstMatch::showPointer(bool on) {
    if (transform()->childCount() == 0) return;
    engine::GameObject* pointer = transform()->child(0)->gameObject();
    if (pointer->activeSelf() != on) pointer->setActive(on);
}
