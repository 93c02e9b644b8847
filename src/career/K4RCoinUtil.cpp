/*
 * Reads and changes the coin balance of the current career, and reads as 0 when there is none.
 */
#include "career/K4RCoinUtil.h"

#include "career/CareerRecord.h"
#include "career/K4RGlobalSession.h"
#include "career/WalletMath.h"

int K4RCoinUtil::coin() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record ? record->coin : 0;
}

// The value is a change to the balance, not a new balance. Listeners are told last, after the
// update and any save, and also when save is false.
void K4RCoinUtil::updateCoin(int value, bool save) {
    K4RGlobalStatusVO* record = requireCareer("updateCoin");
    if (!record) return;
    record->coin = addClamped(record->coin, value);
    saveCareerIf(save);
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onCoinChange.invoke();
}
