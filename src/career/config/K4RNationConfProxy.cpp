/*
 * Loads the nation rows once into a deque, with an id map and a list pointing into it. Sorting the
 * list in place moves just its pointers, so lookups by id are unaffected, and the new order lasts
 * until reset() destroys the table and its rows.
 */
#include "career/config/K4RNationConfProxy.h"

#include "career/config/ConfReader.h"

std::unique_ptr<K4RNationConfProxy>& K4RNationConfProxy::slot() {
    static std::unique_ptr<K4RNationConfProxy> proxy;
    return proxy;
}

K4RNationConfProxy& K4RNationConfProxy::instance() {
    if (!slot()) slot().reset(new K4RNationConfProxy());
    return *slot();
}

void K4RNationConfProxy::reset() {
    slot().reset();
}

K4RNationConfProxy::K4RNationConfProxy() {
    ConfTable table("conf/league/nations", "Nations>0>Nation");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConfRow row = table.row(i);
        K4RNationVO& vo = rows_.emplace_back();
        vo.id = row.getInt("id");
        vo.name = row.getText("name");
        vo.nick = row.getText("nick");
        vo.zone = row.getInt("zone");
        vo.flag = row.getText("flag");
        vo.order = row.optInt("order", vo.order);
        // For a repeated id the later row wins the lookup, while the list keeps both.
        byID_[vo.id] = &vo;
        list_.push_back(&vo);
    }
}

const K4RNationVO* K4RNationConfProxy::getNationByID(int id) const {
    auto it = byID_.find(id);
    return it == byID_.end() ? nullptr : it->second;
}
