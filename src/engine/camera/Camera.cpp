/*
 * Turns a camera's settings and its object's pose into matrices, point conversions and rays.
 * Screen size and rect give pixelRect, which gives the aspect; halfExtentsAt joins that with the
 * lens settings into the view's size at a depth. Projection and unprojection both build on it, so
 * they agree with each other. Nothing is cached: each call reads the transform, the fields and
 * Screen afresh, so a change takes effect at once. Cameras list themselves with their world, and
 * main and allCameras filter that list on demand.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Perspective only: with a near plane of 0 the projection would map every depth to the far value.
constexpr float kMinNear = 0.01f;
constexpr float kMinDepthRange = 0.01f;
constexpr float kMinW = 1e-7f;

}  // namespace

void Camera::awake() {
    world().listOf<Camera>().add(this);
}

void Camera::onDestroy() {
    world().listOf<Camera>().remove(this);
}

Camera* Camera::main() {
    World* world = World::current();
    if (!world) return nullptr;
    // The list is in creation order, so the oldest object wins when several carry the tag. Only
    // cameras add themselves to it, which makes the static_cast valid.
    for (Component* c : world->listOf<Camera>().items()) {
        if (c->isActiveAndEnabled() && c->compareTag(kMainCameraTag)) return static_cast<Camera*>(c);
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* world = World::current();
    if (!world) return {};
    std::vector<Camera*> cameras;
    for (Component* c : world->listOf<Camera>().items()) {
        if (c->isActiveAndEnabled()) cameras.push_back(static_cast<Camera*>(c));
    }
    return cameras;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Edges are rounded rather than sizes, so neighbouring views meet exactly: on a 1281 pixel
    // wide screen, 0..0.5 and 0.5..1 both put their shared edge at 641.
    float x0 = std::round(Mathf::Clamp01(rect.xMin()) * w), y0 = std::round(Mathf::Clamp01(rect.yMin()) * h);
    float x1 = std::round(Mathf::Clamp01(rect.xMax()) * w), y1 = std::round(Mathf::Clamp01(rect.yMax()) * h);
    // A degenerate rect still has a size to divide by.
    x0 = std::min(x0, w - 1.0f);
    y0 = std::min(y0, h - 1.0f);
    // An empty rect at the right edge of a 1920 wide screen becomes 1919..1920, so aspect never
    // divides by zero.
    return Rect::MinMaxRect(x0, y0, std::max(x1, x0 + 1.0f), std::max(y1, y0 + 1.0f));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.width / r.height;
}
int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

bool Camera::drawsLayer(int layer) const {
    // The range test must come first, because shifting by a negative count or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0;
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
    cullingMask = other.cullingMask;
    rect = other.rect;
    // The pose is set in world space, so the two cameras may have different parents. Scale is not
    // copied, nor are the enabled flag and a pending render request.
    transform()->setPositionAndRotation(other.transform()->position(), other.transform()->rotation());
    gameObject()->setLayer(other.gameObject()->layer());
}

float Camera::nearPlane() const {
    // An orthographic near plane is taken as it is, even zero or negative, since that projection
    // does not divide by depth.
    return orthographic ? nearClipPlane : std::max(kMinNear, nearClipPlane);
}
float Camera::farPlane() const {
    // Keeps f - n above zero for the projection: near 5 with far 2 gives a far plane of 5.01.
    return std::max(farClipPlane, nearPlane() + kMinDepthRange);
}

Vector2 Camera::halfExtentsAt(float z) const {
    // Orthographic views ignore z. In perspective, 60 degrees at z = 10 gives 10 * tan(30) = 5.77,
    // and the clamp keeps the tangent positive and finite.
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
        // A size of zero yields a zero scale, which collapses the view onto its centre instead of
        // producing infinities.
        p(0, 0) = half.x != 0.0f ? 1.0f / half.x : 0.0f;
        p(1, 1) = half.y != 0.0f ? 1.0f / half.y : 0.0f;
        p(2, 2) = 2.0f / (f - n);
        p(2, 3) = -(f + n) / (f - n);
        p(3, 3) = 1.0f;
    } else {
        Vector2 half = halfExtentsAt(1.0f);
        p(0, 0) = 1.0f / half.x;
        p(1, 1) = 1.0f / half.y;
        // With n = 1 and f = 3 these two terms are 2 and -3: depth 1 gives -1 / 1 = -1, depth 3
        // gives 3 / 3 = 1.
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
    // A point level with the camera would divide by zero, so w is pushed off zero with its sign
    // kept. Points behind have a negative w and come out mirrored; callers must check the returned
    // z.
    if (std::fabs(w) < kMinW) w = w < 0.0f ? -kMinW : kMinW;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 position) const {
    return viewportToScreenPoint(worldToViewportPoint(position));
}

Vector3 Camera::viewportToWorldPoint(Vector3 position) const {
    // Undoes worldToViewportPoint: x = 0.75 lies half of half.x right of the centre. In
    // perspective, z = 0 gives the camera's own position whatever x and y are.
    Vector2 half = halfExtentsAt(position.z);
    Vector3 view{(position.x * 2.0f - 1.0f) * half.x, (position.y * 2.0f - 1.0f) * half.y, position.z};
    return cameraToWorldMatrix().multiplyPoint3x4(view);
}

Vector3 Camera::screenToWorldPoint(Vector3 position) const {
    return viewportToWorldPoint(screenToViewportPoint(position));
}

Vector3 Camera::screenToViewportPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {(position.x - r.x) / r.width, (position.y - r.y) / r.height, position.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Ray Camera::viewportPointToRay(Vector3 position) const {
    Vector3 origin = viewportToWorldPoint({position.x, position.y, nearPlane()});
    // Perspective rays fan out from the eye, and nearPlane being at least 0.01 keeps this
    // difference from vanishing. Orthographic rays all run parallel.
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

float Camera::projectedRadius(Vector3 center, float radius) const {
    radius = std::fabs(radius);
    Vector3 view = worldToCameraMatrix().multiplyPoint3x4(center);
    float pixelsPerUnitAt1 = static_cast<float>(pixelHeight()) * 0.5f / halfExtentsAt(1.0f).y;
    if (orthographic) return radius * pixelsPerUnitAt1;
    float d2 = view.sqrMagnitude(), r2 = radius * radius;
    // Tested before the depth sign, so a camera inside the sphere gets infinity even with the
    // centre behind it. It also keeps d2 - r2 positive for the root below.
    if (d2 <= r2) return std::numeric_limits<float>::infinity();
    if (view.z <= 0.0f) return 0.0f;
    // The outline's points across the line of sight sit on the tangent circle, which
    // is (d^2 - r^2) / d^2 of the way to the centre.
    float d = std::sqrt(d2);
    // For r = 3 straight ahead at d = 5, the tangent circle has radius 2.4 at depth 3.2, a ratio
    // of 0.75, the same as 3 * 5 / (5 * 4).
    return pixelsPerUnitAt1 * radius * d / (view.z * std::sqrt(d2 - r2));
}

}  // namespace engine
