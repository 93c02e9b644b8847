#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kMinNear = 0.01f;
constexpr float kMinDepthRange = 0.01f;
constexpr float kMinW = 1e-7f;

}  // namespace

Camera* Camera::main() {
    World* world = World::current();
    if (!world) return nullptr;
    for (Camera* c : world->findObjectsOfType<Camera>()) {
        if (c->enabled() && c->compareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* world = World::current();
    if (!world) return {};
    std::vector<Camera*> cameras = world->findObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->enabled(); });
    return cameras;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

void Camera::copyFrom(const Camera& other) {
    orthographic = other.orthographic;
    fieldOfView = other.fieldOfView;
    orthographicSize = other.orthographicSize;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    depth = other.depth;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    transform()->setPositionAndRotation(other.transform()->position(), other.transform()->rotation());
    gameObject()->setLayer(other.gameObject()->layer());
}

float Camera::nearPlane() const {
    return orthographic ? nearClipPlane : std::max(kMinNear, nearClipPlane);
}
float Camera::farPlane() const {
    return std::max(farClipPlane, nearPlane() + kMinDepthRange);
}

Vector2 Camera::halfExtentsAt(float z) const {
    float halfHeight = orthographic
                           ? orthographicSize
                           : z * std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

// The camera's scale plays no part in what it sees.
Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
}
Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float n = nearPlane(), f = farPlane();
    Matrix4x4 p = Matrix4x4::zero;
    if (orthographic) {
        Vector2 half = halfExtentsAt(1.0f);
        p(0, 0) = half.x != 0.0f ? 1.0f / half.x : 0.0f;
        p(1, 1) = half.y != 0.0f ? 1.0f / half.y : 0.0f;
        p(2, 2) = 2.0f / (f - n);
        p(2, 3) = -(f + n) / (f - n);
        p(3, 3) = 1.0f;
    } else {
        Vector2 half = halfExtentsAt(1.0f);
        p(0, 0) = 1.0f / half.x;
        p(1, 1) = 1.0f / half.y;
        p(2, 2) = (f + n) / (f - n);
        p(2, 3) = -2.0f * f * n / (f - n);
        p(3, 2) = 1.0f;
    }
    return p;
}

Vector3 Camera::worldToViewportPoint(Vector3 position) const {
    Vector3 view = worldToCameraMatrix().multiplyPoint3x4(position);
    Vector4 clip = projectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
    float w = clip.w;
    if (std::fabs(w) < kMinW) w = w < 0.0f ? -kMinW : kMinW;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 position) const {
    return viewportToScreenPoint(worldToViewportPoint(position));
}

Vector3 Camera::viewportToWorldPoint(Vector3 position) const {
    Vector2 half = halfExtentsAt(position.z);
    Vector3 view{(position.x * 2.0f - 1.0f) * half.x, (position.y * 2.0f - 1.0f) * half.y, position.z};
    return cameraToWorldMatrix().multiplyPoint3x4(view);
}

Vector3 Camera::screenToWorldPoint(Vector3 position) const {
    return viewportToWorldPoint(screenToViewportPoint(position));
}

Vector3 Camera::screenToViewportPoint(Vector3 position) const {
    return {position.x / static_cast<float>(pixelWidth()), position.y / static_cast<float>(pixelHeight()),
            position.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 position) const {
    return {position.x * static_cast<float>(pixelWidth()), position.y * static_cast<float>(pixelHeight()),
            position.z};
}

Ray Camera::viewportPointToRay(Vector3 position) const {
    Vector3 origin = viewportToWorldPoint({position.x, position.y, nearPlane()});
    Vector3 direction = orthographic ? transform()->forward() : origin - transform()->position();
    return Ray(origin, direction);
}

Ray Camera::screenPointToRay(Vector3 position) const {
    return viewportPointToRay(screenToViewportPoint(position));
}

std::array<Vector3, 4> Camera::calculateFrustumCorners(Rect viewport, float z) const {
    Vector2 half = halfExtentsAt(z);
    auto corner = [&](float u, float v) {
        return Vector3{(u * 2.0f - 1.0f) * half.x, (v * 2.0f - 1.0f) * half.y, z};
    };
    return {corner(viewport.xMin(), viewport.yMin()), corner(viewport.xMin(), viewport.yMax()),
            corner(viewport.xMax(), viewport.yMax()), corner(viewport.xMax(), viewport.yMin())};
}

}  // namespace engine
