/*
 * Opens a message pop-up and reports its closing through a callback.
 */
#include "ui/TutoAlert.h"

TutoAlert* TutoAlert::create(std::string msg, std::function<void()> onCloseCB) {
    TutoAlert* alert = open<TutoAlert>("TutoAlert");
    if (!alert) return nullptr;
    alert->msg = std::move(msg);
    alert->onCloseCB = std::move(onCloseCB);
    alert->setText(alert->msg + "\nReturn: close");
    return alert;
}

void TutoAlert::readKeys() {
    if (confirmPressed()) close();
}

void TutoAlert::close() {
    // Hides the base's close, which is not virtual: a call through a StandInView pointer skips the
    // callback.
    if (closed()) return;
    StandInView::close();
    if (onCloseCB) onCloseCB();
}
