#pragma once
#include "career/NewsVO.h"

// What the season debug panels ask of the hub's screens after a booking. The screens are not built
// yet: this default refreshes nothing and shows no news; the hub's screens will implement it.
class SeasonPanelView {
public:
    virtual ~SeasonPanelView() = default;
    virtual void refreshNextMatch() {}
    virtual void refreshPopups() {}
    virtual void refreshNewOffer() {}
    virtual void showNews(const NewsVO&) {}
};
