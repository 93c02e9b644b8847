/*
 * Reads and changes the gem balance of the current career, with an optional save, and then
 * notifies the session.
 */
#include "career/K4RGemUtil.h"

#include "career/CareerRecord.h"
#include "career/K4RGlobalSession.h"
#include "career/WalletMath.h"

int K4RGemUtil::gems() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? record->gem : 0;
}

void K4RGemUtil::updateGem(int value, bool save) {
    K4RGlobalStatusVO* record = requireCareer("updateGem");
    if (!record) return;
    record->gem = addClamped(record->gem, value);
    saveCareerIf(save);
    // Comes after the balance is stored, so a listener that calls gems() sees the new amount.
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onGemChange.invoke();
}
