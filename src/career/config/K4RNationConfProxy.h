#pragma once
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "career/config/K4RNationVO.h"

// The nation table ("conf/league/nations"), loaded on first use and kept for the run.
class K4RNationConfProxy {
public:
    static K4RNationConfProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    // Null for an id not in the table.
    const K4RNationVO* getNationByID(int id) const;
    // The table's own list, file order at first; the nation chooser sorts it in place.
    std::vector<const K4RNationVO*>& getNationList() { return list_; }

private:
    K4RNationConfProxy();
    static std::unique_ptr<K4RNationConfProxy>& slot();

    std::deque<K4RNationVO> rows_;
    std::unordered_map<int, const K4RNationVO*> byID_;
    std::vector<const K4RNationVO*> list_;
};
