/*
 * Tells the layout loader how to build the components of the player screens. registerPlayerScreens
 * pairs a name used in layouts with a type and, where the type takes attributes, with a function
 * that copies them into the component. The helpers above it turn text into colours, collect a
 * switcher's panels and hand list cells to configureARender. A colour list or panel path that does
 * not read is reported through the attributes, and the component keeps its old palette or an empty
 * panel list.
 */
#include "ui/hub/PlayerScreensLayouts.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Layouts.h"
#include "looks/PlayerColors.h"
#include "ui/career/CustomPages.h"
#include "ui/career/CustomPlayerView.h"
#include "ui/career/CustomRenders.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/framework/MenuFigure.h"
#include "ui/hub/PlayerStatusView.h"
#include "ui/hub/StatusTab.h"

namespace {

// "#rrggbb" or "#rrggbbaa"; anything else is none.
bool parseColor(std::string_view s, engine::Color& out) {
    // Besides the '#' there are three or four pairs of digits. Alpha starts at 1, so the short
    // form is opaque: "#ff8000" gives 1, 128/255 (about 0.5), 0 and 1.
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const std::string byte(s.substr(i + 1, 2));
        char* end = nullptr;
        const long v = std::strtol(byte.c_str(), &end, 16);
        // strtol stops at the first character that is no hex digit, so a pair such as "1g" ends
        // early and is refused.
        if (end != byte.c_str() + 2) return false;
        c[i / 2] = static_cast<float>(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// A palette attribute: colours apart by spaces; an unreadable one is reported.
std::vector<engine::Color> colors(engine::LayoutAttributes& a, std::string_view name,
                                  const std::vector<engine::Color>& fallback) {
    // A missing attribute keeps the fallback; one that is present but empty gives an empty
    // palette.
    if (!a.has(name)) return fallback;
    std::vector<engine::Color> out;
    const std::string_view text = a.string(name);
    std::size_t at = 0;
    while (at < text.size()) {
        // The last colour has no space after it, so min cuts npos to the text's length. A double
        // space makes an empty piece, which is skipped: "#ffffff  #000000" splits at 0 to 7, 8 to
        // 8 and 9 to 16.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        engine::Color c;
        if (end > at && !parseColor(text.substr(at, end - at), c)) {
            a.error(std::string(name) + " holds a colour that does not read");
            return fallback;
        }
        if (end > at) out.push_back(c);
        at = end + 1;
    }
    return out;
}

// The panels of a switcher: the children, in order, of the object "views" names beside the switcher (its
// own children are its buttons).
template <class T>
void panels(T& c, engine::LayoutAttributes& a) {
    // Clearing first means that a failed lookup leaves no panels from before.
    c.views.clear();
    const std::string_view path = a.string("views");
    engine::Transform* parent = a.gameObject().transform()->parent();
    engine::Transform* root = parent && !path.empty() ? parent->find(path) : nullptr;
    if (!root) {
        a.error("views: no panels beside the switcher at \"" + std::string(path) + "\"");
        return;
    }
    for (engine::Transform* t : root->children())
        c.views.emplace_back(t->gameObject());
}

template <class T>
void cell(T& c, engine::LayoutAttributes& a) {
    configureARender(c, a);
}

}  // namespace

void registerPlayerScreens(engine::Layouts& l) {
    l.registerComponent<PlayerStatusView>("PlayerStatusView");
    l.registerComponent<StatusTab>("StatusTab", panels<StatusTab>);
    l.registerComponent<MenuFigure>("MenuFigure", [](MenuFigure& c, engine::LayoutAttributes& a) {
        // The component's present value is the default, so an attribute left out of the layout
        // changes nothing.
        c.figureTemplate = std::string(a.string("figureTemplate", c.figureTemplate));
        c.yaw = a.number("yaw", c.yaw);
    });
    l.registerComponent<PlayerColors>("PlayerColors", [](PlayerColors& c, engine::LayoutAttributes& a) {
        c.skinColors = colors(a, "skinColors", c.skinColors);
        c.hairColors = colors(a, "hairColors", c.hairColors);
        c.shoesColors = colors(a, "shoesColors", c.shoesColors);
    });
    l.registerComponent<CustomPlayerView>("CustomPlayerView");
    l.registerComponent<CustomPlayerTabs>("CustomPlayerTabs", panels<CustomPlayerTabs>);
    l.registerComponent<CustomCommonView>("CustomCommonView");
    l.registerComponent<CustomHairView>("CustomHairView");
    l.registerComponent<CustomKitsView>("CustomKitsView");
    l.registerComponent<CustomShoesView>("CustomShoesView");
    l.registerComponent<CustomSkinRender>("CustomSkinRender", cell<CustomSkinRender>);
    l.registerComponent<CustomNumberRender>("CustomNumberRender", cell<CustomNumberRender>);
    l.registerComponent<CustomHairStyleRender>("CustomHairStyleRender", cell<CustomHairStyleRender>);
    l.registerComponent<CustomHairColorRender>("CustomHairColorRender", cell<CustomHairColorRender>);
    l.registerComponent<CustomBeardStyleRender>("CustomBeardStyleRender", cell<CustomBeardStyleRender>);
    l.registerComponent<CustomKitRender>("CustomKitRender", cell<CustomKitRender>);
    l.registerComponent<CustomShoesRender>("CustomShoesRender", cell<CustomShoesRender>);
}
