#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the world through the object's transform: it looks along the transform's
// forward (+z) with its up (+y). All of its maths works headless; the renderer draws
// every enabled camera in order of depth.
//
// Screen points are in pixels from the bottom-left corner of the screen, viewport
// points in 0..1 across the camera's rect; in both, z is the distance in front of the
// camera along its view direction.
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, in degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // lower depths draw first
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int cullingMask = ~0;               // bit per object layer the camera draws
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the screen it draws into, in 0..1

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

    // Listed with the world from its first activation until destroyed, enabled or not (a disabled
    // camera may be asked to render); its users look at the few listed ones instead of the scene.
    void awake() override;
    void onDestroy() override;

    // Width over height of the camera's part of the screen.
    float aspect() const;
    // The rect in screen pixels, kept on the screen and at least a pixel across.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    bool drawsLayer(int layer) const;

    // Takes the other camera's settings, its world pose and its layer.
    void copyFrom(const Camera& other);

    // Asks for this camera to be drawn into the next frame even when it is disabled.
    void render() { renderRequested_ = true; }
    bool renderRequested() const { return renderRequested_; }
    void clearRenderRequest() { renderRequested_ = false; }

    // Left-handed camera space: x right, y up, z along the view. The projection maps
    // the visible depth range to clip z -1 (near) .. 1 (far) with w = view depth.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 worldToScreenPoint(Vector3 position) const;
    Vector3 worldToViewportPoint(Vector3 position) const;
    Vector3 viewportToWorldPoint(Vector3 position) const;
    Vector3 screenToWorldPoint(Vector3 position) const;
    Vector3 screenToViewportPoint(Vector3 position) const;
    Vector3 viewportToScreenPoint(Vector3 position) const;
    // Rays start on the near plane.
    Ray viewportPointToRay(Vector3 position) const;
    Ray screenPointToRay(Vector3 position) const;

    // Corners, in the camera's local space, of the part `viewport` (0..1) of the view
    // at depth z: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> calculateFrustumCorners(Rect viewport, float z) const;

    // Pixels on screen from a sphere's centre to its outline, across the line of sight:
    // the radius of its circle when it is in the middle of the view. Zero when the
    // centre is not in front of the camera, infinite when the camera is inside it.
    float projectedRadius(Vector3 center, float radius) const;

private:
    float nearPlane() const;
    float farPlane() const;
    // Half the view's width and height at depth z.
    Vector2 halfExtentsAt(float z) const;

    bool renderRequested_ = false;
};

}  // namespace engine
