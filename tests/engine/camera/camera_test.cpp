/*
 * Checks a camera's mappings between world, screen and viewport, its frustum, clip depth and
 * projected sphere size, then the screen size and the lookup of the main camera. The parameterised
 * tests run once in perspective and once orthographic with the same pose, mostly sending a point
 * through one mapping and back through its inverse, or comparing it with plain geometry. Screen
 * size is process-wide, so tests that depend on it set or reset it first. Screen and viewport
 * points carry the depth along the view in z, which is what makes them invertible.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Camera;
using engine::Quaternion;
using engine::Screen;
using engine::Vector3;

namespace {

float distanceToRay(const engine::Ray& ray, Vector3 p) {
    Vector3 d = p - ray.origin;
    // Takes away the part of d that runs along the ray, leaving the perpendicular offset. This
    // holds for a ray direction of unit length.
    return (d - ray.direction() * Vector3::Dot(d, ray.direction())).magnitude();
}

class CameraTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Screen::setSize(1280, 720);
        engine::GameObject* go = world.createObject("cam");
        // Away from the origin and turned about two axes, so a mapping that ignored position or
        // rotation would fail.
        go->transform()->setPosition({1.0f, 2.0f, -10.0f});
        go->transform()->setRotation(Quaternion::Euler(10.0f, 20.0f, 0.0f));
        cam = go->addComponent<Camera>();
        // True makes the view orthographic. Both size settings are filled in below, since each
        // kind of projection uses its own.
        cam->orthographic = GetParam();
        cam->orthographicSize = 4.0f;
        cam->fieldOfView = 50.0f;
    }

    // A point d metres ahead of the camera, offset across the view.
    Vector3 ahead(float right, float up, float d) const {
        const engine::Transform* t = cam->transform();
        return t->position() + t->right() * right + t->up() * up + t->forward() * d;
    }

    engine::World world;
    Camera* cam = nullptr;
};

TEST_P(CameraTest, WorldToScreenAndBackThroughTheRay) {
    const Vector3 points[] = {ahead(0, 0, 5),          ahead(1, -0.5f, 3),      ahead(-2, 1.5f, 12),
                              ahead(0.3f, 0.2f, 0.5f), ahead(-1.2f, -1.0f, 40), ahead(2.5f, 1.9f, 6)};
    for (Vector3 p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        Vector3 s = cam->worldToScreenPoint(p);
        // z is the distance along the view direction, not the straight distance from the eye, so
        // points on one plane facing the camera share it.
        EXPECT_NEAR(s.z, Vector3::Dot(p - cam->transform()->position(), cam->transform()->forward()), 1e-4f);
        engine::Ray ray = cam->screenPointToRay(s);
        EXPECT_LT(distanceToRay(ray, p), 1e-3f);
        // The perpendicular distance is also small for a point behind the origin, so this makes
        // sure that the ray runs towards it.
        EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction()), 0.0f);
        EXPECT_TRUE(Vector3::Approximately(cam->screenToWorldPoint(s), p, 1e-3f));
        Vector3 v = cam->worldToViewportPoint(p);
        EXPECT_NEAR(v.x * 1280.0f, s.x, 1e-2f);
        EXPECT_NEAR(v.y * 720.0f, s.y, 1e-2f);
    }
}

TEST_P(CameraTest, ViewportCornersAreTheFrustumCorners) {
    const float depth = 7.0f;
    auto corners = cam->calculateFrustumCorners({0, 0, 1, 1}, depth);
    // The same order as the calculated corners: bottom left, top left, top right, bottom right.
    const Vector3 viewport[4] = {{0, 0, depth}, {0, 1, depth}, {1, 1, depth}, {1, 0, depth}};
    for (int i = 0; i < 4; ++i) {
        Vector3 onView = cam->viewportToWorldPoint(viewport[i]);
        // The corners come in the camera's own space and need its transform before they can be
        // compared with world points.
        EXPECT_TRUE(Vector3::Approximately(onView, cam->transform()->transformPoint(corners[i]), 1e-4f)) << i;
        Vector3 back = cam->worldToViewportPoint(onView);
        EXPECT_NEAR(back.x, viewport[i].x, 1e-5f) << i;
        EXPECT_NEAR(back.y, viewport[i].y, 1e-5f) << i;
    }
    // The view is as wide as the screen's aspect asks.
    float width = (corners[2] - corners[1]).magnitude(), height = (corners[1] - corners[0]).magnitude();
    EXPECT_NEAR(width / height, 1280.0f / 720.0f, 1e-4f);
    // The orthographic size of 4 is half the height, so the view is 8 high at any depth. In
    // perspective half of the 50 degree field is 25, giving 2 * 7 * tan(25°), about 6.53 at depth
    // 7.
    if (GetParam()) {
        EXPECT_NEAR(height, 8.0f, 1e-4f);
    } else {
        EXPECT_NEAR(height, 2.0f * depth * std::tan(25.0f * engine::Mathf::Deg2Rad), 1e-4f);
    }
}

TEST_P(CameraTest, CentreRayIsTheViewAndDepthSpansNearToFar) {
    engine::Ray centre = cam->viewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_TRUE(Vector3::Approximately(centre.direction(), cam->transform()->forward(), 1e-5f));
    // The ray starts on the near plane, not at the eye.
    EXPECT_TRUE(Vector3::Approximately(centre.origin, ahead(0, 0, cam->nearClipPlane), 1e-4f));

    // What the renderer relies on: near maps to clip depth -1, far to +1, in front w > 0.
    engine::Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (auto [d, expected] : {std::pair{cam->nearClipPlane, -1.0f}, std::pair{cam->farClipPlane, 1.0f}}) {
        // The point lies off the axis, because clip depth must depend on the distance ahead and
        // not on the sideways offset.
        Vector3 p = ahead(0.4f, -0.2f, d);
        engine::Vector4 clip = vp * engine::Vector4{p.x, p.y, p.z, 1.0f};
        EXPECT_GT(clip.w, 0.0f);
        EXPECT_NEAR(clip.z / clip.w, expected, 1e-3f) << d;
    }
}

TEST_P(CameraTest, AViewportRectPlacesTheViewInItsPartOfTheScreen) {
    cam->rect = {0.25f, 0.1f, 0.5f, 0.6f};
    // On a 1280 by 720 screen the rect is 0.5 * 1280 = 640 wide and 0.6 * 720 = 432 high, starting
    // at x = 320 and y = 72. Its far corner is then at 960, 504.
    EXPECT_EQ(cam->pixelWidth(), 640);
    EXPECT_EQ(cam->pixelHeight(), 432);
    // The aspect follows the rect's pixels, not those of the whole screen.
    EXPECT_NEAR(cam->aspect(), 640.0f / 432.0f, 1e-5f);
    // The viewport's corners are the rect's corners on screen.
    Vector3 lo = cam->viewportToScreenPoint({0, 0, 3}), hi = cam->viewportToScreenPoint({1, 1, 3});
    EXPECT_NEAR(lo.x, 320.0f, 1e-3f);
    EXPECT_NEAR(lo.y, 72.0f, 1e-3f);
    EXPECT_NEAR(hi.x, 960.0f, 1e-3f);
    EXPECT_NEAR(hi.y, 504.0f, 1e-3f);
    // A point straight ahead falls in the middle of the rect, at 320 + 320 = 640 and 72 + 216 =
    // 288, and not in the middle of the screen.
    EXPECT_TRUE(
        Vector3::Approximately(cam->worldToScreenPoint(ahead(0, 0, 5)), {640.0f, 288.0f, 5.0f}, 1e-2f));

    const Vector3 points[] = {ahead(0, 0, 5), ahead(1, -0.5f, 3), ahead(-2, 1.5f, 12), ahead(2.5f, 1.9f, 6)};
    for (Vector3 p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        Vector3 s = cam->worldToScreenPoint(p);
        EXPECT_LT(distanceToRay(cam->screenPointToRay(s), p), 1e-3f);
        EXPECT_TRUE(Vector3::Approximately(cam->screenToWorldPoint(s), p, 1e-3f));
        Vector3 v = cam->worldToViewportPoint(p);
        EXPECT_TRUE(Vector3::Approximately(cam->screenToViewportPoint(s), v, 1e-5f));
        EXPECT_TRUE(Vector3::Approximately(cam->viewportToWorldPoint(v), p, 1e-3f));
    }
}

TEST_P(CameraTest, ProjectedRadiusReachesTheSilhouetteEdgeOnScreen) {
    struct Case {
        Vector3 center;
        float radius;
    };
    // The spheres range from centred to well off the axis, and from one that nearly reaches the
    // eye to a small one 60 away.
    const Case cases[] = {{ahead(0, 0, 10), 1.0f},    {ahead(0, 0, 3), 2.0f},      {ahead(3, -1, 8), 0.5f},
                          {ahead(-2, 2.5f, 6), 1.5f}, {ahead(0.2f, 0, 60), 0.11f}, {ahead(4, 2, 4), 0.3f}};
    const engine::Transform* t = cam->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y << "," << c.center.z);
        // The outline's point across the line of sight: beside the centre for a parallel
        // view, else where a ray from the eye grazes the sphere.
        Vector3 edge;
        if (GetParam()) {
            edge = c.center + t->right() * c.radius;
        } else {
            Vector3 o = c.center - t->position();
            // This direction is at right angles to both the view and the line to the centre. For a
            // sphere on the axis the product is close to zero and cannot be normalised, so the
            // camera's right takes its place.
            Vector3 across = Vector3::Cross(t->forward(), o);
            across = across.sqrMagnitude() > 1e-8f ? across.normalized() : t->right();
            float d2 = o.sqrMagnitude(), r2 = c.radius * c.radius;
            // The grazing rays touch the sphere on a circle that lies nearer than the centre. At
            // distance 10 with radius 1 it is 10 * 0.99 = 9.9 away and has a radius of sqrt(99) /
            // 10, about 0.995.
            edge = t->position() + o * (1.0f - r2 / d2) +
                   across * (c.radius * std::sqrt(d2 - r2) / std::sqrt(d2));
        }
        Vector3 a = cam->worldToScreenPoint(c.center), b = cam->worldToScreenPoint(edge);
        float onScreen = std::hypot(b.x - a.x, b.y - a.y);
        EXPECT_NEAR(cam->projectedRadius(c.center, c.radius), onScreen, onScreen * 1e-3f + 1e-2f);
    }
    // With the eye 0.5 from the centre of a unit sphere there is no outline and the radius is
    // infinite; a sphere behind the eye gives 0. A parallel view has no eye point, so these cases
    // are left out for it.
    if (!GetParam()) {
        EXPECT_EQ(cam->projectedRadius(ahead(0, 0, -5), 1.0f), 0.0f);
        EXPECT_TRUE(std::isinf(cam->projectedRadius(ahead(0, 0, 0.5f), 1.0f)));
    }
}

std::string projectionName(const ::testing::TestParamInfo<bool>& p) {
    // GoogleTest puts this into the test's name, where letters, digits and underscores are
    // allowed.
    return p.param ? "Orthographic" : "Perspective";
}
INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true), projectionName);

TEST(Screen, HeadlessDefaultIsFullHdAndSetSizeReachesTheCamera) {
    // Drops whatever size an earlier test in this process has set.
    Screen::reset();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    engine::World world;
    Camera* cam = world.createObject("cam")->addComponent<Camera>();
    EXPECT_NEAR(cam->aspect(), 16.0f / 9.0f, 1e-6f);
    Screen::setSize(800, 600);
    EXPECT_EQ(cam->pixelWidth(), 800);
    // A new camera sits at the origin and looks along +z, so a point on that axis lands at half
    // the width, 400.
    EXPECT_NEAR(cam->worldToScreenPoint({0, 0, 10}).x, 400.0f, 1e-3f);
    Screen::setSize(0, -5);  // never a zero-sized screen to divide by
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST(CameraLookup, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    engine::World world;
    // Creation order is scene order here, and the checks below depend on it.
    auto tagged = [&](const char* name) {
        engine::GameObject* go = world.createObject(name);
        go->setTag(Camera::kMainCameraTag);
        return go->addComponent<Camera>();
    };
    Camera* untagged = world.createObject("ui")->addComponent<Camera>();
    Camera* off = tagged("off");
    off->setEnabled(false);
    Camera* hidden = tagged("hidden");
    hidden->gameObject()->setActive(false);
    Camera* main = tagged("main");
    tagged("second");
    // The two tagged cameras before this one are skipped, one for being disabled and one for its
    // inactive object, and the one after it ranks lower.
    EXPECT_EQ(Camera::main(), main);
    std::vector<Camera*> all = Camera::allCameras();
    // Five cameras exist. The list leaves out the disabled and the hidden one, but does not ask
    // for a tag.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], untagged);
    EXPECT_EQ(all[1], main);

    // The cameras keep their rank in the scene whenever they are switched on, and no lookup searches it.
    std::uint64_t scans = world.wholeSceneScans();
    off->setEnabled(true);
    EXPECT_EQ(Camera::main(), off);
    // Created last, yet it ranks by its object's place in the scene and then by its place on that
    // object, so it comes second.
    Camera* early = untagged->gameObject()->addComponent<Camera>();  // on the first object: ranks first
    EXPECT_EQ(Camera::allCameras().front(), untagged);
    EXPECT_EQ(Camera::allCameras()[1], early);
    // With this one gone, the hidden camera is the next tagged one in scene order, ahead of main,
    // as soon as its object is active.
    off->gameObject()->setActive(false);
    hidden->gameObject()->setActive(true);
    EXPECT_EQ(Camera::main(), hidden);
    world.destroyImmediate(hidden->gameObject());
    EXPECT_EQ(Camera::main(), main);
    // The counter has not moved since it was read, so the switching, adding and destroying above
    // were followed without a search of the whole scene.
    EXPECT_EQ(world.wholeSceneScans(), scans);
}

TEST(CameraLookup, CopyFromTakesSettingsAndPose) {
    engine::World world;
    Camera* a = world.createObject("a")->addComponent<Camera>();
    a->orthographic = true;
    a->orthographicSize = 3;
    a->fieldOfView = 33;
    a->farClipPlane = 130;
    a->depth = 2;
    a->backgroundColor = engine::Color::red;
    a->cullingMask = 1 << 5;
    a->rect = {0.5f, 0, 0.5f, 0.5f};
    a->transform()->setPositionAndRotation({4, 5, 6}, Quaternion::Euler(0, 90, 0));
    Camera* b = world.createObject("b")->addComponent<Camera>();
    b->copyFrom(*a);
    EXPECT_TRUE(b->orthographic);
    EXPECT_EQ(b->orthographicSize, 3);
    EXPECT_EQ(b->fieldOfView, 33);
    EXPECT_EQ(b->farClipPlane, 130);
    EXPECT_EQ(b->depth, 2);
    EXPECT_EQ(b->backgroundColor, engine::Color::red);
    EXPECT_EQ(b->cullingMask, 1 << 5);
    EXPECT_EQ(b->rect.x, 0.5f);
    EXPECT_EQ(b->rect.height, 0.5f);
    EXPECT_TRUE(Vector3::Approximately(b->transform()->position(), {4, 5, 6}));
    // Projecting one point through both cameras checks the copied projection settings, rect and
    // pose together.
    EXPECT_TRUE(
        Vector3::Approximately(b->worldToScreenPoint({10, 5, 6}), a->worldToScreenPoint({10, 5, 6}), 1e-3f));
}

}  // namespace
