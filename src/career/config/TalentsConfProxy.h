#pragma once
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "career/config/TalentVO.h"

// The talent table ("conf/talents"), loaded on first use and kept for the run.
class TalentsConfProxy {
public:
    static TalentsConfProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    // Callers pass ids of the table; an unknown one is logged and gives null.
    const TalentVO* getTalentVOByID(int id) const;
    const std::vector<const TalentVO*>& talentsList() const { return list_; }

private:
    TalentsConfProxy();
    static std::unique_ptr<TalentsConfProxy>& slot();

    std::deque<TalentVO> rows_;
    std::unordered_map<int, const TalentVO*> byID_;
    std::vector<const TalentVO*> list_;
};
