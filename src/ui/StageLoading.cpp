/*
 * Keeps one current loading screen of each of two kinds, reached through a static reference.
 * create removes the earlier screen and opens a new one, which registers itself in awake.
 */
#include "ui/StageLoading.h"

StageLoading* StageLoading::create(const std::string& msg, bool /*showBg*/) {
    remove();
    auto* view = open<StageLoading>("StageLoading");
    if (view) view->setText(msg.empty() ? "Loading..." : msg);
    return view;
}

void StageLoading::remove() {
    if (_instance) _instance->close();
    // close leaves the object alive until the frame ends, so the reference is cleared at once.
    _instance.reset();
}

void StageLoading::awake() {
    StandInView::awake();
    _instance = this;
}

void StageLoading::onDestroy() {
    // A replaced screen may be destroyed after its successor has registered; the comparison keeps
    // it from clearing the successor's reference.
    if (_instance == this) _instance.reset();
}

StageLoading2* StageLoading2::create(const std::string& msg, bool /*showBg*/) {
    remove();
    auto* view = open<StageLoading2>("StageLoading2");
    if (view) view->setText(msg.empty() ? "Loading..." : msg);
    return view;
}

void StageLoading2::remove() {
    if (_instance) _instance->close();
    _instance.reset();
}

void StageLoading2::setLoadindDone() {
    _done = true;
    setText("Loading... done");
}

void StageLoading2::awake() {
    StandInView::awake();
    _instance = this;
}

void StageLoading2::onDestroy() {
    if (_instance == this) _instance.reset();
}
