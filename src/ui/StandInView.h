#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/StandInText.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

// A list of choices stepped through with the left and right keys.
struct StandInChoice {
    struct Option {
        int id = 0;
        std::string label;
    };
    std::vector<Option> options;
    int index = 0;

    // Steps on a left or right key; true when the shown option changed.
    bool readKeys();
    const Option* current() const;
};

// A screen until its layout and the interface toolkit exist: its text (StandInText) and a few keys in place
// of its buttons (Return or a tap for the main one). The views built on it keep the real screens' create
// operations, callbacks and outcomes, so the flows that open them run as they will; tests press their buttons
// through the same operations.
class StandInView : public engine::Component {
public:
    // A new root object named after the view, with the view on it.
    template <class T>
    static T* open(const char* name) {
        engine::World* world = engine::World::current();
        return world ? world->createObject(name)->addComponent<T>() : nullptr;
    }

    const std::string& text() const { return _text; }
    void setText(std::string text);
    // The view's object goes at the end of the frame.
    void close();
    bool closed() const { return _closed; }

    void awake() override;
    void lateUpdate() override;

protected:
    // Every frame while open: the view's keys.
    virtual void readKeys() {}
    // Return, or the primary button released this frame.
    static bool confirmPressed();

private:
    std::string _text;
    bool _closed = false;
    engine::Ref<StandInText> _face;
};
