/*
 * Looks up, adds and uses up match items in the current career's record. Both changing calls go
 * through requireCareer, find the entry by id, edit it in place and pass the save flag on, while
 * the plain count works quietly without a career.
 */
#include "career/K4RItemUtil.h"

#include <algorithm>

#include "career/CareerRecord.h"
#include "career/WalletMath.h"

namespace {

K4RItemVO* entryOf(K4RGlobalStatusVO& record, int id) {
    auto it = std::find_if(record.items.begin(), record.items.end(),
                           [id](const K4RItemVO& i) { return i.id == id; });
    // The pointer leads into the record's own list, so edits through it change the career; do not
    // keep it across an insertion or removal.
    return it == record.items.end() ? nullptr : &*it;
}

}  // namespace

int K4RItemUtil::getItemNum(int id) {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const K4RItemVO* entry = record ? entryOf(*record, id) : nullptr;
    return entry ? entry->num : 0;
}

void K4RItemUtil::addItem(int id, int num, bool save) {
    K4RGlobalStatusVO* record = requireCareer("addItem");
    if (!record) return;
    if (num <= 0) {
        engine::Log::error("refused to add " + std::to_string(num) + " of item " + std::to_string(id));
        return;
    }
    K4RItemVO* entry = entryOf(*record, id);
    // A new entry starts at 0 so that new and held items share the addition below.
    if (!entry) entry = &record->items.emplace_back(K4RItemVO{id, 0});
    entry->num = addClamped(entry->num, num);
    saveCareerIf(save);
}

void K4RItemUtil::comsumeItem(int id, bool save) {
    K4RGlobalStatusVO* record = requireCareer("comsumeItem");
    if (!record) return;
    K4RItemVO* entry = entryOf(*record, id);
    if (!entry || entry->num == 0) {
        engine::Log::warning("you dont have item " + std::to_string(id));
        return;
    }
    entry->num -= 1;
    // Using the last one takes num from 1 to 0 and removes the entry; entry then dangles, so
    // nothing may read it after this line.
    if (entry->num <= 0) std::erase_if(record->items, [id](const K4RItemVO& i) { return i.id == id; });
    saveCareerIf(save);
}
