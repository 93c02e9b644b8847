#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// The interface's event system, reached through current(): null while no scene object carries one. The
// interface toolkit fills raycastAll with its hit test; until it exists there are no interface elements
// to hit.
class EventSystem : public Component {
public:
    // The first event system created and still alive, or null.
    static EventSystem* current();

    // The interface objects under a screen point (pixels from the bottom-left corner), top-most first.
    virtual std::vector<GameObject*> raycastAll(Vector3 screenPoint) const;

    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
