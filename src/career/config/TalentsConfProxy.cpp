/*
 * Reads the talent table once into a deque of rows and serves it by id through a map and in table
 * order through a list, both pointing into that deque.
 */
#include "career/config/TalentsConfProxy.h"

#include "career/config/ConfReader.h"
#include "engine/core/Log.h"

std::unique_ptr<TalentsConfProxy>& TalentsConfProxy::slot() {
    static std::unique_ptr<TalentsConfProxy> proxy;
    return proxy;
}

TalentsConfProxy& TalentsConfProxy::instance() {
    if (!slot()) slot().reset(new TalentsConfProxy());
    return *slot();
}

void TalentsConfProxy::reset() {
    // Destroys the rows as well, so pointers and references handed out before this dangle.
    slot().reset();
}

TalentsConfProxy::TalentsConfProxy() {
    ConfTable table("conf/talents", "Talents>0>Talent");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConfRow row = table.row(i);
        // A deque leaves its elements in place when it grows at the end, so the pointers stored
        // below stay valid.
        TalentVO& vo = rows_.emplace_back();
        vo.id = row.getInt("id");
        vo.price = row.getInt("price");
        byID_[vo.id] = &vo;
        list_.push_back(&vo);
    }
}

const TalentVO* TalentsConfProxy::getTalentVOByID(int id) const {
    auto it = byID_.find(id);
    if (it != byID_.end()) return it->second;
    engine::Log::error("no talent " + std::to_string(id));
    return nullptr;
}
