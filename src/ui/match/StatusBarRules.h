#pragma once
#include <vector>

#include "career/WinConData.h"

// How one chance marker of the chances bar looks after setData.
struct ChanceMarker {
    bool shown = false;
    bool grey = false;
    bool flash = false;

    bool operator==(const ChanceMarker&) const = default;
};

// The looks of markerCount markers for a match of totalChances where oldUsed chances were used and
// newUsed are now: the ones newly used grey and flash.
std::vector<ChanceMarker> chanceMarkers(int markerCount, int totalChances, int oldUsed, int newUsed);

// The goals bar: how many markers of each segment show (each segment holds at most five).
struct StatusSegments {
    static constexpr int MAX_MARKERS = 5;
    int lose = 0;
    int draw = 0;
    int win = 0;
    bool loseShown = false;
    bool drawShown = false;
    bool winShown = false;

    bool operator==(const StatusSegments&) const = default;
};

StatusSegments statusSegments(const WinConData& data);

// Where the goals pointer goes for goals: -1 for the zero point, else the index among all markers (lose,
// then draw, then win, five each); NO_TARGET when there are more goals than shown markers or nothing shows.
constexpr int NO_TARGET = -2;
int statusPointerTarget(const std::vector<bool>& markerShown, int goals);
