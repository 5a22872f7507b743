/*
 * Checks how a camera maps between world, viewport and screen space, in perspective and
 * orthographic mode, and how it picks its main instance and handles bad settings. The tests build
 * cameras through one helper and mostly compare a conversion with a hand-computed point or with
 * its own inverse. Expected pixels rest on the default 1080 by 1920 screen unless a test sets
 * another size, so changing that default breaks many of the numbers here. Screen points carry the
 * depth along the camera's forward axis in z, not a distance to the eye.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTestSupport.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

using engine::Camera;
using engine::Quaternion;
using engine::Ray;
using engine::Rect;
using engine::SceneObject;
using engine::Screen;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

namespace {

class CameraTest : public test::EngineTest {
protected:
    // Returns a bare pointer that the tests use after the local object handle has gone, so they
    // rely on the engine keeping the object.
    Camera* MakeCamera(const Vector3& position, const Quaternion& rotation, bool orthographic = false) {
        auto object = SceneObject::Create("Camera");
        object->transform().SetPositionAndRotation(position, rotation);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

TEST_F(CameraTest, DefaultsMatchTheEngine) {
    Camera* camera = MakeCamera(Vector3::zero(), Quaternion::identity());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    // With no aspect set, the ratio comes from the pixel size: 1080 / 1920 = 0.5625.
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
}

// Known values: a 90° camera at the origin looking down +Z on a square screen maps the 45° lines to the edges.
TEST_F(CameraTest, PerspectiveKnownPoints) {
    Screen::SetResolution(1000, 1000);
    Camera* camera = MakeCamera(Vector3::zero(), Quaternion::identity());
    camera->SetFieldOfView(90);
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // At 90° the half extent of the view equals the depth, so the offset from the centre is 500 *
    // x / z or 500 * y / z. For {0, 1, 2} that is 500 * 1 / 2 = 250, giving y = 750. Screen y
    // grows upwards from the bottom edge, hence 0 for {0, -3, 3}.
    const Case cases[] = {
        {{0, 0, 5}, {500, 500, 5}}, {{1, 0, 1}, {1000, 500, 1}}, {{-2, 0, 2}, {0, 500, 2}},
        {{0, 1, 2}, {500, 750, 2}}, {{0, -3, 3}, {500, 0, 3}},   {{0.5f, 0.5f, 1}, {750, 750, 1}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f));
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    Camera* camera = MakeCamera({0, 0, -10}, Quaternion::identity());
    // Depth is measured from the camera, not the world origin: -15 - (-10) = -5. Callers can tell
    // by the sign that a point lies behind.
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, -15}).z, -5);
    EXPECT_FLOAT_EQ(camera->WorldToViewportPoint({3, 1, -12}).z, -2);
    // A point on the camera's own plane stays finite.
    const Vector3 onPlane = camera->WorldToScreenPoint({1, 1, -10});
    // Depth is 0 here, so a plain perspective divide would give infinity.
    EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y));
    EXPECT_FLOAT_EQ(onPlane.z, 0);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    // Turns about three axes, so that a wrong rotation order or a transposed matrix would show up
    // in the round trip.
    const Quaternion rotation = Quaternion::Euler(15, -30, 5);
    const Vector3 points[] = {{0, 0, 0}, {3, -2, 7}, {-4, 5, 20}, {10, 1, -3}};
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera({1, 2, -10}, rotation, orthographic);
        camera->SetOrthographicSize(8);
        for (const Vector3& p : points) {
            const Vector3 screen = camera->WorldToScreenPoint(p);
            // At zero depth a perspective screen position no longer tells which world point it
            // came from, so the round trip is checked for points in front.
            if (screen.z <= 0) continue;
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), p, 1e-3f));
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p, 1e-3f));
        }
    }
}

TEST_F(CameraTest, RayThroughScreenCentreIsForwardFromNearPlane) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Quaternion rotation = Quaternion::Euler(20, 45, 0);
        Camera* camera = MakeCamera({2, 3, 4}, rotation, orthographic);
        const Vector3 forward = rotation * Vector3::forward();
        // Half of 1080 by 1920, the middle of the default screen.
        const Ray ray = camera->ScreenPointToRay({540, 960, 0});
        // The ray starts on the near plane, 0.3 ahead of the camera by default, and not at the
        // camera's position. Code that measures distances along the ray has to allow for that.
        EXPECT_TRUE(Near(ray.origin, Vector3(2, 3, 4) + forward * 0.3f));
        EXPECT_TRUE(Near(ray.direction, forward));
    }
}

TEST_F(CameraTest, RayPassesThroughTheScreenPointAtEveryDepth) {
    Camera* camera = MakeCamera({0, 1, -5}, Quaternion::Euler(10, 0, 0));
    const Vector3 screen{200, 1500, 0};
    const Ray ray = camera->ScreenPointToRay(screen);
    // Distance 0 checks the ray's origin itself, which must already project to the chosen pixel.
    for (float distance : {0.0f, 1.0f, 25.0f}) {
        const Vector3 onScreen = camera->WorldToScreenPoint(ray.GetPoint(distance));
        EXPECT_NEAR(onScreen.x, screen.x, 1e-2f);
        EXPECT_NEAR(onScreen.y, screen.y, 1e-2f);
    }
    // Off-centre rays in perspective spread out; orthographic ones stay parallel to forward.
    EXPECT_GT(Vector3::Angle(ray.direction, camera->transform().forward()), 1.0f);
    camera->SetOrthographic(true);
    EXPECT_TRUE(Near(camera->ScreenPointToRay(screen).direction, camera->transform().forward()));
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = MakeCamera({0, 0, -10}, Quaternion::identity(), true);
    camera->SetOrthographicSize(5);
    // Half the width is half the height times the aspect: 5 * 0.5625 = 2.8125.
    const float halfWidth = 5 * 1080.0f / 1920.0f;
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 5, 0}), {540, 1920, 10}, 1e-2f));
    // The left and bottom edges meet at pixel (0, 0), and the depth is 30 - (-10) = 40.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({-halfWidth, -5, 30}), {0, 0, 40}, 1e-2f));
    // Depth does not change where an orthographic camera puts a point.
    EXPECT_NEAR(camera->WorldToScreenPoint({1, 1, 100}).x, camera->WorldToScreenPoint({1, 1, 1}).x, 1e-3f);
}

// The matrices follow the same conventions as the conversions: clip = projection * view * point.
TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera({1, -2, 3}, Quaternion::Euler(-10, 70, 0), orthographic);
        const Vector3 world = camera->ViewportToWorldPoint({0.3f, 0.8f, 12});
        const Vector4 clip =
            camera->projectionMatrix() * (camera->worldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1));
        // Clip space runs from -1 to 1 after the divide by w, while the viewport runs from 0 to 1.
        // So 0.3 becomes -0.4 and 0.8 becomes 0.6.
        EXPECT_NEAR(clip.x / clip.w, 0.3f * 2 - 1, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w, 0.8f * 2 - 1, 1e-4f);
        // Camera space looks along +Z here, as transforms do. A point 12 ahead is {0, 0, 12}, with
        // no sign flip as in the OpenGL convention.
        EXPECT_TRUE(Near(camera->cameraToWorldMatrix().MultiplyPoint3x4({0, 0, 12}),
                         camera->ViewportToWorldPoint({0.5f, 0.5f, 12})));
    }
}

TEST_F(CameraTest, ViewportRectOffsetsPixels) {
    Camera* camera = MakeCamera(Vector3::zero(), Quaternion::identity());
    camera->SetRect(Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1920.0f);
    // The rect covers the right half, so its centre is at 540 + 540 / 2 = 810. Screen points count
    // from the screen's corner, not from the rect's.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 5}), {810, 960, 5}, 1e-2f));
    // Out-of-screen rects are clipped to it.
    camera->SetRect(Rect(-1, 0.5f, 5, 5));
    // Across, -1 to 4 is cut to 0 to 1. Upwards, 0.5 to 5.5 is cut to 0.5 to 1, which leaves a
    // height of 0.5.
    EXPECT_EQ(camera->rect(), Rect(0, 0.5f, 1, 0.5f));
}

TEST_F(CameraTest, BadSettingsGiveDefinedResults) {
    ExpectErrors();
    Camera* camera = MakeCamera(Vector3::zero(), Quaternion::identity());
    // NaN compares false with any bound, so a plain range clamp may let it through; the field of
    // view must still read 60.
    camera->SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
    camera->SetFieldOfView(500);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179);
    camera->SetFieldOfView(-3);
    EXPECT_GT(camera->fieldOfView(), 0);
    // A zero aspect is refused with an error and the ratio of the screen stays in force, whereas
    // an out-of-range field of view is clamped.
    camera->SetAspect(0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "aspect"), 1u);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    Screen::SetResolution(0, 100);
    // The refused size leaves the previous width in place.
    EXPECT_EQ(Screen::width(), 1080);
    camera->SetOrthographicSize(0);
    const Vector3 p = camera->WorldToViewportPoint({1, 1, 1});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera(Vector3::zero(), Quaternion::identity());
    Camera* first = MakeCamera(Vector3::zero(), Quaternion::identity());
    Camera* second = MakeCamera(Vector3::zero(), Quaternion::identity());
    first->SetIsMain(true);
    second->SetIsMain(true);
    // Two cameras may be marked at once; the earlier one wins, and the other takes over when it is
    // switched off.
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object counts the same as disabling the camera component.
    second->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    // The unmarked camera and the first one. The second does not count while its object is
    // inactive.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    (void)ui;
}

TEST_F(CameraTest, ScreenSizeResetsWithTheEngine) {
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    // The screen size is set through static calls and belongs to no camera, so without the reset
    // it would carry over into whatever runs next.
    engine::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

}  // namespace
