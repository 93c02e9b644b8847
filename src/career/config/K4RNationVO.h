#pragma once
#include <string>

// One nation row; its id is also the id of its national team.
struct K4RNationVO {
    int id = 0;
    std::string name;
    std::string nick;  // the shown name
    int zone = 0;      // cups with a zone other than 0 take only nations of that zone
    std::string flag;
    int order = 1;

    std::string icon() const { return "icons/flags/" + flag; }
};
