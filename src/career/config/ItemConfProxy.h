#pragma once
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "career/config/ItemVO.h"

// The item table ("conf/items"), loaded on first use and kept for the run.
class ItemConfProxy {
public:
    static ItemConfProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    // Callers pass ids of the table; an unknown one is logged and gives null.
    const ItemVO* getItemVOByID(int id) const;
    // Sorted by `order`.
    const std::vector<const ItemVO*>& itemList() const { return list_; }

private:
    ItemConfProxy();
    static std::unique_ptr<ItemConfProxy>& slot();

    std::deque<ItemVO> rows_;
    std::unordered_map<int, const ItemVO*> byID_;
    std::vector<const ItemVO*> list_;
};
