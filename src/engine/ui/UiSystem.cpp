/*
 * Keeps the canvases of a world, brings their layouts up to date, and walks their trees to find
 * what lies under a point or what to draw. Changes to rectangles only queue a layout root;
 * updateLayout() later rebuilds the queue, outer roots first. Hit tests and both drawing queries
 * call it before they walk, so they see current rectangles. The three share one walk, which passes
 * group and mask state downwards, and differ in the visitor that receives each graphic.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// What a node inherits from the groups and masks above it.
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip = Rect::zero;
};

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    // The far edges never fall below the near ones, so rectangles that do not meet give a
    // zero-sized result: 0 to 10 and 20 to 30 become 20 to 20.
    float x1 = std::max(x0, std::min(a.xMax(), b.xMax())), y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Depth first in drawing order: a parent before its children, siblings in order.
template <class Visit>
void walk(const RectTransform& rect, Inherited state, Visit& visit) {
    // The state is a copy, so changes here reach this node and its descendants but not its
    // siblings.
    if (const CanvasGroup* g = rect.canvasGroup()) {
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            // Alphas multiply: a group at 0.5 inside another at 0.5 shows at 0.25.
            state.alpha *= g->alpha;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    // Visited before the mask is applied, so a mask does not clip the graphic on its own object.
    if (Graphic* g = rect.graphic()) visit.graphic(*g, state);
    if (rect.mask()) {
        Rect r = rect.worldRect();
        // Nested masks can only narrow the area.
        state.clip = state.clipped ? intersect(state.clip, r) : r;
        state.clipped = true;
    }
    for (const Transform* c : rect.transform()->children()) {
        const GameObject* go = c->gameObject();
        // The object's own flag is enough here, since inactive parents are never entered.
        if (!go->activeSelf()) continue;
        const RectTransform* child = RectTransform::of(go);
        // Refusing a child skips its whole branch. The starting node is not asked, so callers
        // check the root canvas themselves.
        if (child && visit.enter(*child)) walk(*child, state, visit);
    }
}

// A canvas inside another can hide its part (disabled) or let the pointer through it.
bool nestedCanvasShows(const RectTransform& rect) {
    const Canvas* c = rect.canvas();
    return !c || c->enabled();
}

// Collects graphics under a screen point in drawing order; raycast() turns the order round.
struct HitVisit {
    Vector2 point;
    std::vector<UiHit>& out;

    bool enter(const RectTransform& rect) const {
        const Canvas* c = rect.canvas();
        return !c || (c->enabled() && c->hitTesting);
    }
    void graphic(Graphic& g, const Inherited& state) const {
        if (!g.raycastTarget || !state.blocksRaycasts) return;
        // A graphic cannot be hit where its mask hides it.
        if (state.clipped && !state.clip.contains(point)) return;
        if (!g.rectTransform()->containsScreenPoint(point)) return;
        out.push_back({g.gameObject(), &g});
    }
};

// Faded out by a group, or wholly outside its mask.
bool drawn(const Graphic& g, const Inherited& state) {
    if (state.alpha <= 0.0f) return false;
    return !state.clipped || g.rectTransform()->worldRect().overlaps(state.clip);
}

// Writes each graphic that passes drawn() into the draw list.
struct DrawVisit {
    UiMeshBuilder& builder;

    bool enter(const RectTransform& rect) const { return nestedCanvasShows(rect); }
    void graphic(Graphic& g, const Inherited& state) const {
        if (!drawn(g, state)) return;
        // This local pointer must outlive populate(), as the builder refers to it without copying.
        std::shared_ptr<Texture2D> texture = g.mainTexture();
        if (!texture) texture = Texture2D::white();
        builder.beginGraphic(g.transform()->localToWorldMatrix(), state.alpha, texture,
                             state.clipped ? &state.clip : nullptr);
        g.populate(builder);
    }
};

// Lists the graphics that DrawVisit would draw, with their inherited state, by the same two tests.
struct DrawnVisit {
    std::vector<UiDrawn>& out;

    bool enter(const RectTransform& rect) const { return nestedCanvasShows(rect); }
    void graphic(Graphic& g, const Inherited& state) const {
        if (drawn(g, state)) out.push_back({&g, state.alpha, state.clipped, state.clip});
    }
};

float cameraDepth(const Canvas& c) {
    const Camera* camera = c.worldCamera.get();
    // Without a camera the depth is infinite, which puts overlays after canvases whose camera has
    // a finite depth. Two overlays compare equal here and fall through to the sort order.
    return camera ? camera->depth : Mathf::Infinity;
}

// Counts the node itself, so a root has depth 1.
int depthOf(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent())
        ++d;
    return d;
}

}  // namespace

// Creates the system on first use; find() returns what the world has without adding one.
UiSystem& UiSystem::of(World& world) {
    if (UiSystem* ui = world.system<UiSystem>()) return *ui;
    return *world.addSystem(std::make_unique<UiSystem>(world));
}

UiSystem* UiSystem::find(World& world) {
    return world.system<UiSystem>();
}

RectTransform* UiSystem::ensureRect(GameObject& object) {
    if (RectTransform* r = RectTransform::of(&object)) return r;
    return object.addComponent<RectTransform>();
}

// ---- canvases ------------------------------------------------------------

void UiSystem::addCanvas(Canvas* canvas) {
    // Renewed even for a canvas already listed, so adding it again places it after others of equal
    // depth and sort order.
    canvas->serial_ = ++canvasSerial_;
    if (std::find(allCanvases_.begin(), allCanvases_.end(), canvas) == allCanvases_.end())
        allCanvases_.push_back(canvas);
}

void UiSystem::removeCanvas(Canvas* canvas) {
    std::erase(allCanvases_, canvas);
    std::erase(shown_, canvas);
}

const std::vector<Canvas*>& UiSystem::canvases() {
    // The list is refilled on each call, so a returned reference shows the newest result and must
    // not be walked across another call.
    shown_.clear();
    for (Canvas* c : allCanvases_) {
        if (c->isShown() && c->isRootCanvas()) shown_.push_back(c);
    }
    // Lower first: camera canvases by their camera's depth, overlays after them, then by sort order.
    auto drawsBefore = [](const Canvas& a, const Canvas& b) {
        float da = cameraDepth(a), db = cameraDepth(b);
        if (da != db) return da < db;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Serials are unique, which gives equal canvases a fixed order.
        return a.serial_ < b.serial_;
    };
    // Insertion sort: stable, in place, and the list is short and nearly always in order already.
    for (std::size_t i = 1; i < shown_.size(); ++i) {
        for (std::size_t j = i; j > 0 && drawsBefore(*shown_[j], *shown_[j - 1]); --j)
            std::swap(shown_[j], shown_[j - 1]);
    }
    return shown_;
}

void UiSystem::addEventSystem(EventSystem* system) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), system) == eventSystems_.end())
        eventSystems_.push_back(system);
}

void UiSystem::removeEventSystem(EventSystem* system) {
    std::erase(eventSystems_, system);
}

// ---- layout --------------------------------------------------------------

void UiSystem::markLayoutForRebuild(RectTransform& rect) {
    // Requests made during a rebuild are dropped, so sizes set by the layout itself do not queue
    // it again.
    if (inRebuild_) return;
    RectTransform* root = &rect;
    // Climbs while the parent has a layout group and stops at the first without one; the topmost
    // group reached covers those below it.
    for (RectTransform* p = rect.parentRect(); p && p->layoutGroup(); p = p->parentRect())
        root = p;
    // No group above and no layout of its own: there is nothing to rebuild.
    if (root == &rect && !rect.isLayoutController()) return;
    // An id is kept instead of a pointer because the object may be gone by the time of the
    // rebuild.
    ObjectId id = root->objectId();
    if (std::find(dirtyLayouts_.begin(), dirtyLayouts_.end(), id) == dirtyLayouts_.end())
        dirtyLayouts_.push_back(id);
}

void UiSystem::rectResized(RectTransform& rect) {
    markLayoutForRebuild(rect);
}

void UiSystem::rectRemoved(RectTransform& rect) {
    RectTransform* parent = rect.parentRect();
    // A parent that is being destroyed needs no new layout.
    if (parent && !parent->isDestroyPending()) markLayoutForRebuild(*parent);
}

void UiSystem::markParentLayout(const GameObject& child) {
    const Transform* p = child.transform()->parent();
    if (RectTransform* parent = p ? RectTransform::of(p->gameObject()) : nullptr)
        markLayoutForRebuild(*parent);
}

void UiSystem::updateLayout() {
    // Placed before the empty check, so layouts marked by this step are rebuilt in the same call.
    for (Canvas* c : allCanvases_) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->place();
    }
    if (dirtyLayouts_.empty()) return;
    // rebuilding_ is empty here, so the swap empties the queue and lets both vectors keep their
    // capacity.
    rebuilding_.swap(dirtyLayouts_);
    // Outer layouts first: an inner one may take its size from them.
    auto depth = [this](ObjectId id) {
        const Object* o = world_.objectTable().get(id);
        // A vanished object sorts first and is skipped by the loop below.
        return o ? depthOf(static_cast<const RectTransform*>(o)->transform()) : 0;
    };
    for (std::size_t i = 1; i < rebuilding_.size(); ++i) {
        for (std::size_t j = i; j > 0 && depth(rebuilding_[j]) < depth(rebuilding_[j - 1]); --j)
            std::swap(rebuilding_[j], rebuilding_[j - 1]);
    }
    inRebuild_ = true;
    for (ObjectId id : rebuilding_) {
        auto* rect = static_cast<RectTransform*>(world_.objectTable().get(id));
        // Looked up again for each entry, as an earlier rebuild may have changed what exists or is
        // active. Skipped entries are not queued again.
        if (rect && !rect->isDestroyPending() && rect->gameObject()->activeInHierarchy())
            LayoutRebuilder::rebuild(*rect);
    }
    inRebuild_ = false;
    rebuilding_.clear();
}

void UiSystem::draw() {
    // Only settles the layout; the triangles are made by buildDrawList().
    updateLayout();
}

void UiSystem::parentChanged(GameObject& object) {
    RectTransform* rect = RectTransform::of(&object);
    if (!rect) return;
    // The transform already has its new parent, so the old one comes from parentSeen_. Both
    // layouts are marked: one lost a child, the other gained one.
    if (RectTransform* old = rect->parentSeen_.get()) markLayoutForRebuild(*old);
    rect->reparented();
    rect->parentSeen_ = rect->parentRect();
    markParentLayout(object);
}

void UiSystem::activeChanged(GameObject& object) {
    markParentLayout(object);
}

void UiSystem::siblingIndexChanged(GameObject& object) {
    markParentLayout(object);
}

// ---- hits and drawing ----------------------------------------------------

void UiSystem::raycast(Vector2 screenPoint, std::vector<UiHit>& out) {
    out.clear();
    updateLayout();
    const std::vector<Canvas*>& list = canvases();
    // Goes backwards so that the canvas drawn last, on top, gives its hits first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const Canvas* c = *it;
        if (!c->hitTesting || !c->pixelRect().contains(screenPoint)) continue;
        std::size_t first = out.size();
        HitVisit visit{screenPoint, out};
        walk(*RectTransform::of(c->gameObject()), Inherited{}, visit);
        // Only this canvas's part is reversed. If the top canvas draws b1, b2 and the lower one
        // a1, a2, the result is b2, b1, a2, a1.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    }
}

void UiSystem::buildDrawList(UiDrawList& out) {
    out.clear();
    updateLayout();
    UiMeshBuilder builder(out);
    for (const Canvas* c : canvases()) {
        // Canvases come in drawing order, so their batches can be drawn straight through.
        builder.beginCanvas(c->worldCamera.get(), c->pixelRect());
        DrawVisit visit{builder};
        walk(*RectTransform::of(c->gameObject()), Inherited{}, visit);
        builder.endCanvas();
    }
}

void UiSystem::drawnGraphics(std::vector<UiDrawn>& out) {
    out.clear();
    updateLayout();
    for (const Canvas* c : canvases()) {
        DrawnVisit visit{out};
        walk(*RectTransform::of(c->gameObject()), Inherited{}, visit);
    }
}

// ---- sprites -------------------------------------------------------------

std::shared_ptr<Sprite> UiSystem::sprite(std::string_view path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    std::shared_ptr<Sprite> s;
    if (path.starts_with(BuiltinSprites::kPrefix)) {
        // The maker gets the name without the prefix.
        s = BuiltinSprites::make(path.substr(std::string_view(BuiltinSprites::kPrefix).size()));
        if (!s) Log::error("no built-in sprite " + std::string(path));
    } else if (std::shared_ptr<Texture2D> texture = Texture2D::load(path)) {
        s = Sprite::create(std::move(texture));
    }
    // A failed lookup is stored as null too, so a missing path is tried once and later requests
    // return null from the cache.
    sprites_.emplace(std::string(path), s);
    return s;
}

}  // namespace engine
