#pragma once

namespace engine {
class World;
}

inline constexpr const char* kFiledHighTemplate = "prefabs/FiledHigh";
inline constexpr const char* kFiledLowTemplate = "prefabs/FiledLow";

// The stadium round the pitch: stands merged into one mesh, the crowd on them, the seats that take the
// ball's pace and the goal's baked shadow.
void buildStadium(engine::World& world);
// The kick's pitch: its ground follows the kick's ground and the big-ball view; the detailed pitch for
// the close-up views.
void dressKickPitch(engine::World& world);
// The detailed pitches, in two levels of detail.
void registerStadiumTemplates(engine::World& world);
