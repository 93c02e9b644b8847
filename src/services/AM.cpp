/*
 * Forwards each event to the platform's analytics under its own name and keeps no state between
 * calls.
 */
#include "services/AM.h"

#include "platform/Analytics.h"

AM& AM::instance() {
    static AM am;
    return am;
}

void AM::logEvent(std::string_view category) {
    platform::Analytics::send(category, {});
}

void AM::logEvent(std::string_view category, int v) {
    platform::Analytics::send(category, v);
}

void AM::logEvent(std::string_view category, bool v) {
    platform::Analytics::send(category, v);
}
