#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Material;

// On a camera's object: while enabled, the camera's picture is drawn over with the effect's material
// (a ScanLines one) once the camera has drawn everything else.
class ScreenEffect : public Component {
public:
    virtual std::shared_ptr<Material> screenMaterial() = 0;
};

}  // namespace engine
