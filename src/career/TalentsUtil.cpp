#include "career/TalentsUtil.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"

bool TalentsUtil::isObtained(TalentsID id) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return false;
    return std::any_of(record->talents.begin(), record->talents.end(), [id](const K4RTalentStatusVO& t) {
        return t.id == static_cast<int>(id) && t.Obtained;
    });
}
