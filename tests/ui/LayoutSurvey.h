#pragma once
// What the screens' layouts show, gathered headless as the drawing would show it, and the rules a screen
// that fits its screen keeps: the layout files of the game, a text measured against its rectangle with the
// real font, and a survey of the texts, controls and 3D figures a player sees on some screens at once.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Font;
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace layout_survey {

// The folder of the layout files.
std::filesystem::path layoutsRoot();
// The game's layouts by asset path ("ui/league/TopBar"); the engine's own sample screens (ui/dev) aside.
std::vector<std::string> gameLayouts();
// An object's path below root ("Panel/okBtn").
std::string pathOf(const engine::Transform* t, const engine::Transform* root);
// How a text element lays out its words.
engine::TextLayout::Settings settingsOf(const engine::Text& text);
// Why a text does not fit a rectangle of that size, or empty when it does: a word wider than a wrapped
// label (a word of a script with spaces is never cut), a line wider than an unwrapped one, or more lines
// than the height holds.
std::string overflow(engine::Font& font, const std::string& text, engine::TextLayout::Settings s,
                     engine::Vector2 size);

// One thing a player sees.
struct Seen {
    enum class Kind { Text, Control, Figure };
    Kind kind;
    const engine::GameObject* object;
    const engine::GameObject* screen;  // the root of the screen it belongs to
    // On the screen, in pixels: a text's glyphs or a control's rectangle, cut to the masks (scroll
    // viewports) above it; a figure's rectangle and wherever its limbs reach as it stands now.
    engine::Rect rect;
    int order;         // drawing order: higher is drawn later, on top
    std::string name;  // "Screen/path/to/it"
    engine::Text* text = nullptr;
};

// What some screens show at once: texts with letters in a colour that shows, controls whose graphic is
// drawn, neither hidden whole under a panel that lets nothing through; figures standing on shown
// rectangles; and the top bar's strip when the bar is one of them.
struct Survey {
    std::vector<Seen> seen;
    engine::Rect screen;
    std::optional<engine::Rect> topBar;
    const engine::GameObject* topBarScreen = nullptr;
};
Survey survey(engine::World& world, const std::vector<const engine::GameObject*>& screens);

// A rule broken by one thing seen, or by two ("a" over or beside "b").
struct Fault {
    std::string rule;
    std::string a, b;
    std::string describe() const;
};
// Two texts' glyphs meet; a text does not fit its rectangle; a text or a control leaves the screen; two
// controls lie on each other; a text lies on a control it is not part of; anything of a screen meets the
// top bar's strip; a figure meets a text or a control or leaves the screen.
std::vector<Fault> faults(const Survey& survey);
// The same, limited to what meets across screens: two screens' texts on each other.
std::vector<Fault> crossScreenFaults(const Survey& survey);

}  // namespace layout_survey
