#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture2D;
class UiMeshBuilder;

// Base of what an interface draws (images, texts): a colour, whether it takes pointer hits, and its
// triangles, built each frame in its own rectangle's local space. One graphic per object.
class Graphic : public Component {
public:
    Color color = Color::white;
    // Off: the pointer passes through it (it still draws).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas at or above the object.
    Canvas* canvas() const;

    // The colour of a selectable's state, multiplied into the colour without changing it.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    // An alpha over the colour's, as a toggle shows and hides its mark.
    float crossFadeAlpha() const { return crossFadeAlpha_; }
    void setCrossFadeAlpha(float alpha) { crossFadeAlpha_ = alpha; }

    virtual std::shared_ptr<Texture2D> mainTexture() const;
    // The triangles, through out, in local coordinates of the rectangle.
    virtual void populate(UiMeshBuilder& out) = 0;
    // What a layout group gives it when it controls sizes: 0 when it asks for nothing.
    virtual float preferredSize(int axis) {
        (void)axis;
        return 0.0f;
    }

    void awake() override;
    void onEnable() final;
    void onDisable() final;

protected:
    Color drawColor() const;
    // The preferred size may have changed: the layout around it is rebuilt.
    void setLayoutDirty();

private:
    Color tint_ = Color::white;
    float crossFadeAlpha_ = 1.0f;
};

}  // namespace engine
