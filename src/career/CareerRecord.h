#pragma once
#include <string_view>

#include "career/K4RGlobalCookie.h"
#include "engine/core/Log.h"

// The current career for an operation that needs one: null, with the operation named in the log, when
// there is none.
inline K4RGlobalStatusVO* requireCareer(std::string_view operation) {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) engine::Log::error(std::string(operation) + ": no current career");
    return record;
}

inline void saveCareerIf(bool save) {
    if (save) K4RGlobalCookie::saveCurrentLeague();
}
