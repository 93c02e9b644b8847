#pragma once
#include "career/NewsVO.h"

// What the season debug panel asks of the hub's screens after a booking; the hub gives its own.
class SeasonPanelView {
public:
    virtual ~SeasonPanelView() = default;
    virtual void refreshNextMatch() = 0;
    virtual void refreshPopups() = 0;
    virtual void refreshNewOffer() = 0;
    virtual void showNews(const NewsVO& news) = 0;
};
