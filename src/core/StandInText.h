#pragma once
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"

// The face of a stand-in screen until the interface toolkit exists: a few lines of text drawn by the
// engine just below the middle of the picture of the camera drawn last, on the interface layer.
class StandInText : public engine::Component {
public:
    // A new child of owner showing the text.
    static StandInText* attach(engine::GameObject& owner);

    void setText(const std::string& text);

    void lateUpdate() override;

private:
    engine::Ref<engine::TextMesh> _mesh;
    engine::Ref<engine::Camera> _camera;
};
