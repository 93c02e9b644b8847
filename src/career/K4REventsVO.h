#pragma once
#include <vector>

#include "career/K4REventMatchVO.h"

// The time-limited event matches of a career.
struct K4REventsVO {
    static constexpr const char* xmlName = "K4REventsVO";

    int matchDex = -100;  // played league matches at the last refresh
    std::vector<K4REventMatchVO> list;
    double lastRefreshTime = 0;  // device clock, UTC seconds

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "matchDex", s.matchDex);
        v.field(2, "list", s.list);
        v.field(3, "lastRefreshTime", s.lastRefreshTime);
    }
    bool operator==(const K4REventsVO&) const = default;
};
