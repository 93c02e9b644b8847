#pragma once
#include "career/K4RGlobalStatusVO.h"
#include "looks/PlayerModel.h"

namespace engine {
class Component;
}

// What one customisation option writes: its career field, the preview's field and the event it fires.
struct CustomOption {
    enum class Notice { NONE, NUMBER, KIT };
    int K4RGlobalStatusVO::*career;
    int PlayerModel::*preview;
    Notice notice = Notice::NONE;
};

namespace custom_options {
inline constexpr CustomOption SKIN{&K4RGlobalStatusVO::mySkinColor, &PlayerModel::skin};
inline constexpr CustomOption NUMBER{&K4RGlobalStatusVO::myNumber, &PlayerModel::number,
                                     CustomOption::Notice::NUMBER};
inline constexpr CustomOption HAIR_STYLE{&K4RGlobalStatusVO::myHairStyle, &PlayerModel::hairStyle};
inline constexpr CustomOption HAIR_COLOR{&K4RGlobalStatusVO::myHairColor, &PlayerModel::hairColor};
inline constexpr CustomOption BEARD{&K4RGlobalStatusVO::myBeardStyle, &PlayerModel::beardStyle};
inline constexpr CustomOption KIT{&K4RGlobalStatusVO::myKit, &PlayerModel::kit, CustomOption::Notice::KIT};
inline constexpr CustomOption SHOES{&K4RGlobalStatusVO::myShoes, &PlayerModel::shoes};
}  // namespace custom_options

// Writes the value into the career and the screen's preview, saves, and tells the session.
void chooseOption(const engine::Component& inside, const CustomOption& option, int value);
// The career's value of an option; -1 without a career.
int careerValue(const CustomOption& option);
