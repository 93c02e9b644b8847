/*
 * Turns interface layouts written in XML into trees of game objects. A parsed document is cached
 * by its path, and a copy is made from it under an inactive holder in two passes: object creates
 * the objects and components, then build sets the component fields. place moves the root to its
 * parent and destroys the holder. prepare stops before that step and keeps the copy for the next
 * instantiate of the same path. Errors in names or fields are counted, but the copy is still
 * returned.
 */
#include "engine/ui/Layouts.h"

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct Layouts::Doc {
    std::string name;
    std::string source;
    pugi::xml_document xml;
    pugi::xml_node root;

    LayoutAttributes::Where where(const pugi::xml_node& node) const {
        return {name, source, node.name(), node.offset_debug()};
    }
};

// One copy in the making: components wait for their fields until the whole tree stands.
struct Layouts::Build {
    struct Pending {
        // An id, not a pointer, because a component may be gone by the time its fields are due;
        // build then skips it.
        ObjectId component;
        pugi::xml_node node;
        const Type* type;
    };
    // The nodes in pending point into this document's xml, so the document must outlive the Build.
    const Doc& doc;
    std::vector<Pending> pending;
    int errors = 0;
    int defaultLayer = 0;
};

namespace {

struct Preset {
    std::string_view name;
    Vector2 min, max;
};
// The y axis runs upward, so 1 is the top edge. A preset stretches along an axis where its min and
// max differ.
constexpr Preset kAnchorPresets[] = {
    {"stretch", {0, 0}, {1, 1}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}},
    {"topStretch", {0, 1}, {1, 1}},
    {"bottomStretch", {0, 0}, {1, 0}},
    {"leftStretch", {0, 0}, {0, 1}},
    {"rightStretch", {1, 0}, {1, 1}},
    {"middleStretch", {0, 0.5f}, {1, 0.5f}},
    {"centerStretch", {0.5f, 0}, {0.5f, 1}},
};

// Takes a preset name, two numbers for a single point, or four for the min and max corners. Any
// other count or trailing text returns false and leaves min and max untouched, so placeRect goes
// on with its centred default.
bool parseAnchors(std::string_view v, Vector2& min, Vector2& max) {
    for (const Preset& p : kAnchorPresets) {
        if (p.name == v) {
            min = p.min;
            max = p.max;
            return true;
        }
    }
    float n[4] = {};
    int count = 0;
    std::string text(v);
    const char* at = text.c_str();
    char* end = nullptr;
    while (count < 4) {
        float f = std::strtof(at, &end);
        // strtof leaves end where it started when it finds no number; without this test the loop
        // would store zeros for bad text.
        if (end == at) break;
        n[count++] = f;
        at = end;
    }
    while (*at == ' ')
        ++at;
    if (*at != '\0') return false;
    if (count == 2) {
        min = max = {n[0], n[1]};
        return true;
    }
    if (count == 4) {
        min = {n[0], n[1]};
        max = {n[2], n[3]};
        return true;
    }
    return false;
}

void placeRect(RectTransform& r, LayoutAttributes& a) {
    Vector2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
    if (a.has("anchors") && !parseAnchors(a.string("anchors"), min, max))
        a.error("anchors needs \"x y\", \"x0 y0 x1 y1\" or a preset name");
    // The default is chosen per axis. topStretch runs from 0 to 1 across and stays at 1 in height,
    // so it gets a size delta of 0 by 100.
    Vector2 size{min.x == max.x ? 100.0f : 0.0f, min.y == max.y ? 100.0f : 0.0f};
    r.setAnchors(min, max);
    r.setPivot(a.vector2("pivot", {0.5f, 0.5f}));
    r.setSizeDelta(a.vector2("size", size));
    r.setAnchoredPosition(a.vector2("pos", {0, 0}));
    // The offsets come last because they adjust the rectangle that size and pos have set; placed
    // earlier, they would be overwritten.
    if (a.has("offsetMin")) r.setOffsetMin(a.vector2("offsetMin", {0, 0}));
    if (a.has("offsetMax")) r.setOffsetMax(a.vector2("offsetMax", {0, 0}));
    Transform* t = r.transform();
    if (a.has("rotation")) t->setLocalEulerAngles({0, 0, a.number("rotation", 0)});
    if (a.has("scale")) {
        Vector2 s = a.vector2("scale", {1, 1});
        t->setLocalScale({s.x, s.y, 1});
    }
}

}  // namespace

// The engine's types go in first, so a later registerComponent with the same name replaces one of
// them.
Layouts::Layouts(World& world) : world_(world) {
    registerEngineTypes();
}

Layouts::~Layouts() = default;

Layouts& Layouts::of(World& world) {
    if (Layouts* l = world.system<Layouts>()) return *l;
    return *world.addSystem(std::make_unique<Layouts>(world));
}

std::string Layouts::assetOf(std::string_view path) {
    return path.starts_with("ui/") ? std::string(path) : "ui/" + std::string(path);
}

// Looks only for the file; a layout that exists may still fail to parse.
bool Layouts::exists(std::string_view path) {
    return !Assets::resolve(assetOf(path) + ".xml").empty();
}

const Layouts::Doc* Layouts::load(std::string_view path) {
    auto it = docs_.find(path);
    // The entry may be null: a failed load is remembered too, so it is logged once and not tried
    // again.
    if (it != docs_.end()) return it->second.get();
    std::unique_ptr<Doc> doc;
    std::string file = Assets::resolve(assetOf(path) + ".xml");
    std::optional<std::string> text = file.empty() ? std::nullopt : Assets::loadText(assetOf(path) + ".xml");
    if (!text) {
        Log::error("missing layout: " + std::string(path));
    } else {
        doc = std::make_unique<Doc>();
        doc->name = std::string(path);
        doc->source = std::move(*text);
        pugi::xml_parse_result r = doc->xml.load_buffer(doc->source.data(), doc->source.size());
        doc->root = doc->xml.child("Object");
        if (!r) {
            Log::error("layout " + std::string(path) + " does not read: " + r.description());
            doc.reset();
        } else if (!doc->root) {
            Log::error("layout " + std::string(path) + " has no <Object> at its root");
            doc.reset();
        }
    }
    // Taken before the move below empties doc. The pointer stays good because the map owns the
    // document and its entries are not erased here.
    const Doc* out = doc.get();
    docs_.emplace(std::string(path), std::move(doc));
    return out;
}

GameObject* Layouts::instantiate(std::string_view path, Transform* parent) {
    // Which screen opened when: a scripted run of the game is checked against these lines.
    Log::debug("layout " + std::string(path) + " at frame " + std::to_string(Time::frameCount()));
    // The key is the path as written, so prepare and instantiate must spell it alike: "ui/Alert"
    // and "Alert" name the same file but different entries.
    auto ready = prepared_.find(path);
    if (ready != prepared_.end()) {
        Prepared taken = ready->second;
        // The entry goes before the checks, so a prepared copy is handed out at most once, and a
        // stale one gives way to a fresh copy below.
        prepared_.erase(ready);
        GameObject* holder = taken.holder.get();
        GameObject* root = taken.root.get();
        if (holder && root && !holder->isDestroyPending() &&
            root->transform()->parent() == holder->transform()) {
            world_.makeCurrent();
            return place(*root, *holder, parent);
        }
    }
    const Doc* doc = load(path);
    return doc ? copy(*doc, parent) : nullptr;
}

void Layouts::prepare(std::string_view path) {
    const Doc* doc = load(path);
    if (!doc) return;
    world_.makeCurrent();
    GameObject* holder = world_.createObject("layout");
    holder->setActive(false);
    GameObject* root = build(*doc, *holder);
    prepared_[std::string(path)] = {Ref<GameObject>(holder), Ref<GameObject>(root)};
}

GameObject* Layouts::instantiateText(std::string_view xml, std::string_view name, Transform* parent) {
    // Lives only for this call and is not cached, which is enough because copy is done with its
    // nodes when it returns.
    Doc doc;
    doc.name = std::string(name);
    doc.source = std::string(xml);
    pugi::xml_parse_result r = doc.xml.load_buffer(doc.source.data(), doc.source.size());
    doc.root = doc.xml.child("Object");
    if (!r || !doc.root) {
        Log::error("layout " + doc.name + " does not read" +
                   (r ? ": no <Object> at its root" : ": " + std::string(r.description())));
        ++errors_;
        return nullptr;
    }
    return copy(doc, parent);
}

// Builds one object and, by recursion, its child objects in file order. Components are added at
// once but only queued for their fields, so the whole tree exists before the first configure runs.
GameObject* Layouts::object(Build& build, const pugi::xml_node& node, Transform* under) {
    const Doc& doc = build.doc;
    GameObject* go = world_.createObject(node.attribute("name").as_string("Object"));
    go->transform()->setParent(under, false);
    LayoutAttributes a(*go, doc.where(node));
    for (const pugi::xml_attribute& attr : node.attributes())
        a.add(attr.name(), attr.value());
    a.string("name");
    std::string_view layer = a.string("layer");
    // The layer is not inherited: an object that names none gets the build's default, whatever its
    // parent has. An unknown name is an error and falls back to layer 0.
    int l = layer.empty() ? build.defaultLayer : LayerMask::NameToLayer(layer);
    if (l < 0) a.error("no layer named " + std::string(layer));
    go->setLayer(std::max(0, l));
    if (a.has("tag")) go->setTag(std::string(a.string("tag")));
    // Every object gets a rectangle; with no attributes it is 100 by 100, centred on its parent's
    // middle.
    placeRect(*go->addComponent<RectTransform>(), a);
    go->setActive(a.flag("active", true));
    build.errors += a.finish();
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view kind = child.name();
        if (kind == "Object") {
            object(build, child, go->transform());
            continue;
        }
        auto type = types_.find(kind);
        if (type == types_.end()) {
            Log::error(doc.where(child).text() + ": no component type of that name");
            // An unknown component costs only itself; the rest of the tree is still built.
            ++build.errors;
            continue;
        }
        Component* c = type->second.add(*go);
        // The pointer to the type holds because entries of a std::map stay in place when others
        // are added.
        build.pending.push_back({c->objectId(), child, &type->second});
    }
    return go;
}

// The copy is made under an inactive holder, so nothing wakes before every field is set; moving it to its
// parent then wakes it as the file says.
GameObject* Layouts::copy(const Doc& doc, Transform* parent) {
    world_.makeCurrent();
    GameObject* holder = world_.createObject("layout");
    holder->setActive(false);
    GameObject* root = build(doc, *holder);
    return place(*root, *holder, parent);
}

GameObject* Layouts::build(const Doc& doc, GameObject& holder) {
    // Without a layer named "UI" the lookup is negative, and the default becomes layer 0.
    Build build{doc, {}, 0, std::max(0, LayerMask::NameToLayer("UI"))};
    GameObject* root = object(build, doc.root, holder.transform());
    // Runs in document order. A configure can find objects and components that come later in the
    // file, but those components do not have their fields yet.
    for (const Build::Pending& p : build.pending) {
        auto* c = static_cast<Component*>(world_.objectTable().get(p.component));
        if (!c) continue;
        LayoutAttributes a(*c->gameObject(), doc.where(p.node));
        for (const pugi::xml_attribute& attr : p.node.attributes())
            a.add(attr.name(), attr.value());
        if (p.type->configure) p.type->configure(*c, a);
        build.errors += a.finish();
    }
    errors_ += build.errors;
    return root;
}

GameObject* Layouts::place(GameObject& root, GameObject& holder, Transform* parent) {
    // The root must leave first, since destroying the holder takes along whatever is still under
    // it.
    root.transform()->setParent(parent, false);
    world_.destroyImmediate(&holder);
    return &root;
}

}  // namespace engine
