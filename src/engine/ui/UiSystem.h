#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class EventSystem;
class GameObject;
class Graphic;
class RectTransform;
class World;
struct Sprite;
struct UiDrawList;

// A graphic under a screen point.
struct UiHit {
    GameObject* object;
    Graphic* graphic;
};

// A graphic the next drawing shows: the alpha it takes from the canvas groups above it and, where a mask
// above clips it, the clip in screen pixels.
struct UiDrawn {
    Graphic* graphic;
    float alpha;
    bool clipped;
    Rect clip;
};

// The interface of a world: its canvases in drawing order, the layout rebuilds asked for, the hit test
// and the geometry of a frame. Layout runs before the event system reads the pointer and before drawing,
// headless as in the window; nothing here needs OpenGL.
class UiSystem final : public System {
public:
    explicit UiSystem(World& world) : world_(world) {}
    static UiSystem& of(World& world);
    // Null when the world has no interface yet.
    static UiSystem* find(World& world);
    // The object's rect transform, added when it has none.
    static RectTransform* ensureRect(GameObject& object);

    // Root canvases that show this frame, the lowest first.
    const std::vector<Canvas*>& canvases();
    // Places the root canvases on the screen and runs the layout rebuilds asked for.
    void updateLayout();
    // The layout around rect is rebuilt before the next drawing or hit test.
    void markLayoutForRebuild(RectTransform& rect);
    // The graphics under a screen point that take hits, the top-most first.
    void raycast(Vector2 screenPoint, std::vector<UiHit>& out);
    // What every shown canvas draws, in drawing order.
    void buildDrawList(UiDrawList& out);
    // The graphics buildDrawList draws, in drawing order: what a player sees, for checks of a layout.
    void drawnGraphics(std::vector<UiDrawn>& out);

    // The first enabled event system, or null.
    EventSystem* eventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

    // A sprite by asset path, loaded once per world; the built-in ones are named "builtin/...". Null,
    // logged, when missing.
    std::shared_ptr<Sprite> sprite(std::string_view path);

    void draw() override;
    void parentChanged(GameObject& object) override;
    void activeChanged(GameObject& object) override;
    void siblingIndexChanged(GameObject& object) override;

private:
    friend class Canvas;
    friend class EventSystem;
    friend class RectTransform;
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);
    void addEventSystem(EventSystem* system);
    void removeEventSystem(EventSystem* system);
    void rectResized(RectTransform& rect);
    void rectRemoved(RectTransform& rect);
    void markParentLayout(const GameObject& child);

    World& world_;
    std::vector<Canvas*> allCanvases_;
    std::vector<Canvas*> shown_;
    std::uint64_t canvasSerial_ = 0;
    std::vector<EventSystem*> eventSystems_;
    std::vector<ObjectId> dirtyLayouts_;
    std::vector<ObjectId> rebuilding_;
    bool inRebuild_ = false;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine
