#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/ui/LayoutAttributes.h"

namespace pugi {
class xml_node;
}

namespace engine {

class Component;
class GameObject;
class Transform;
class World;

// Interface layouts: XML files under assets/ui/, loaded once per world and copied into the scene by path.
// "ui/league/TopBar" is assets/ui/league/TopBar.xml; a path outside "ui/" is taken inside it, so
// "commonui/Alert" is assets/ui/commonui/Alert.xml.
//
// A file holds one <Object>, the root. An <Object> has a name and may say active, layer (a layer name;
// "UI" when the layers have one), tag and its rectangle: anchors ("x y", "x0 y0 x1 y1" or a preset:
// stretch, center, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight, topStretch,
// bottomStretch, leftStretch, rightStretch, middleStretch, centerStretch), pivot, pos (the anchored
// position), size (the size delta; 0 along stretched axes and 100 otherwise unless given), offsetMin,
// offsetMax, rotation (degrees about the view axis) and scale. Its other child elements are components
// by type name with their fields as attributes; the engine's are Canvas, CanvasGroup, Image, Text,
// Button, Toggle, Slider, InputField, ScrollRect, RectMask, LayoutElement, HorizontalLayoutGroup,
// VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter and EventSystem, and the game registers its
// own. The copy is built inactive, its fields are set, and only then is it activated, so every awake
// sees its fields and finds the whole tree by path.
//
// Texts: a Text whose words the screen writes when it runs (names, figures) says filledByCode="true", and
// its text in the file is only a sample; any other text with letters is a label in the player's language
// and has the game's language label (TText with its key) beside it on the same object.
class Layouts final : public System {
public:
    template <class T>
    using Configure = std::function<void(T&, LayoutAttributes&)>;

    explicit Layouts(World& world);
    ~Layouts() override;
    static Layouts& of(World& world);

    template <class T>
    void registerComponent(std::string name, Configure<T> configure = {}) {
        Type type;
        type.add = [](GameObject& o) -> Component* { return o.addComponent<T>(); };
        if (configure)
            type.configure = [configure = std::move(configure)](Component& c, LayoutAttributes& a) {
                configure(static_cast<T&>(c), a);
            };
        types_[std::move(name)] = std::move(type);
    }
    bool hasComponent(std::string_view name) const { return types_.find(name) != types_.end(); }

    // The asset path of a layout's file.
    static std::string assetOf(std::string_view path);
    static bool exists(std::string_view path);

    // A new copy under parent, keeping its local layout, or at the root; null, logged, when the layout is
    // missing or does not read.
    GameObject* instantiate(std::string_view path, Transform* parent = nullptr);
    // The same from a text; name stands for the file in errors.
    GameObject* instantiateText(std::string_view xml, std::string_view name, Transform* parent = nullptr);
    // Errors logged by the copies made so far.
    int errorCount() const { return errors_; }
    // Builds a copy now, held hidden and asleep, for the next instantiate of the path to take: a screen
    // that opens in the middle of play is built with the scene instead. Only its waking is left for then,
    // as with a copy made on the spot.
    void prepare(std::string_view path);

private:
    struct Doc;
    struct Type {
        std::function<Component*(GameObject&)> add;
        std::function<void(Component&, LayoutAttributes&)> configure;
    };
    struct Build;
    const Doc* load(std::string_view path);
    GameObject* object(Build& build, const pugi::xml_node& node, Transform* under);
    GameObject* copy(const Doc& doc, Transform* parent);
    // The copy built under an inactive holder, nothing awake yet; null when the layout does not read.
    GameObject* build(const Doc& doc, GameObject& holder);
    // Moves a built copy to its parent, which wakes it, and drops its holder.
    GameObject* place(GameObject& root, GameObject& holder, Transform* parent);
    void registerEngineTypes();

    World& world_;
    std::map<std::string, Type, std::less<>> types_;
    std::map<std::string, std::unique_ptr<Doc>, std::less<>> docs_;
    int errors_ = 0;
    struct Prepared {
        Ref<GameObject> holder;
        Ref<GameObject> root;
    };
    std::map<std::string, Prepared, std::less<>> prepared_;
};

}  // namespace engine
