#include "career/TalentsUtil.h"

#include <algorithm>

#include "career/CareerRecord.h"
#include "career/K4RGlobalSession.h"

namespace {

K4RTalentStatusVO* statusOf(TalentsID id) {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return nullptr;
    auto it = std::find_if(record->talents.begin(), record->talents.end(),
                           [id](const K4RTalentStatusVO& t) { return t.id == static_cast<int>(id); });
    return it == record->talents.end() ? nullptr : &*it;
}

}  // namespace

bool TalentsUtil::isObtained(TalentsID id) {
    const K4RTalentStatusVO* status = statusOf(id);
    return status && status->Obtained;
}

void TalentsUtil::obtainTalent(TalentsID id, bool save) {
    K4RTalentStatusVO* status = statusOf(id);
    if (!status) return;
    status->Obtained = true;
    if (K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onTalentObtained.invoke(static_cast<int>(id));
    saveCareerIf(save);
}
