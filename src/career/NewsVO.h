#pragma once
#include <string>

// One piece of news after a match; isChampion shows it in the title style.
struct NewsVO {
    std::string msg;
    bool isChampion = false;

    NewsVO(std::string text, bool champion) : msg(std::move(text)), isChampion(champion) {}
};
