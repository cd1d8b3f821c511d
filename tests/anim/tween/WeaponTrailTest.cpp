/*
 * Checks trails left by moving objects: a controller that samples its blade within a frame, the
 * ribbon mesh built from those samples, and a renderer shown for a limited time. The first test
 * goes through the controller and whole engine frames, while the second calls the trail directly
 * with chosen times. The fixture's manual clock and fixed effect step make the sample times
 * predictable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/TweenManager.h"
#include "anim/tween/WeaponTrail.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor::AnimTests {
namespace {

using testing::Each;

class WeaponTrailTest : public testing::Test {
protected:
    // The effect step of 0.1 s is longer than the controller accepts, so its clamp shows. The
    // playing flag is set each time because one test turns it off.
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        Application::SetIsPlaying(true);
        TweenManager::Instance();
        TweenManager::SetGlobalDelta(0.1f);
    }
    // The engine is shut down first, while the clock member it reads is still installed.
    void TearDown() override {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // The object moves one unit along x before the step, so the samples of that frame are taken at
    // the new place. Without an object, time simply passes.
    void Frames(int count, GameObject* moving = nullptr, double step = 0.1) {
        for (int i = 0; i < count; ++i) {
            if (moving != nullptr) {
                moving->transform()->SetPosition(moving->transform()->position() +
                                                 Vector3(1, 0, 0));
            }
            m_Clock.Advance(step);
            Engine::Step();
        }
    }
    ManualClock m_Clock;
};

TEST_F(WeaponTrailTest, APlayedBladeLeavesARibbonThatKeepsItsLifetime) {
    Ref<GameObject> blade = GameObject::Create("blade");
    blade->SetActive(false);
    blade->AddComponent<MeshFilter>();
    auto* controller = blade->AddComponent<TweenWeaponTrailController>();
    // Longer than the 21 frames run below, which cover at most 2.1 s, so the trail does not end by
    // itself.
    controller->duration = 5.0f;
    controller->weaponTrail()->desiredTime = 0.4f;
    blade->SetActive(true);
    EXPECT_FLOAT_EQ(controller->deltaTime(), 0.066f); // A step of 0.1 s, clamped.

    controller->Play();
    TweenWeaponTrail* trail = controller->weaponTrail();
    EXPECT_FLOAT_EQ(trail->desiredTime, 0.4f); // Not the zero that playing's stop left.
    Frames(1, blade.Get());
    ASSERT_EQ(trail->sectionCount(), 1); // Every sample of the frame at one place.
    // The section keeps the time of the frame's first sample; the later ones at the same place
    // neither add a section nor refresh this one.
    EXPECT_NEAR(trail->Section(0).time, 0.003f, 1e-6f);
    Frames(1, blade.Get());
    ASSERT_EQ(trail->sectionCount(), 2);
    // The overshoot past 0.066 s of the first frame carries into the second's samples.
    EXPECT_GT(trail->Section(0).time, 0.066f + 0.0f);
    // Section 0 is the newest, so after the second frame its time lies just past 0.066 s.
    EXPECT_LE(trail->Section(0).time, 0.066f + 0.006f + 1e-6f);
    Mesh* mesh = blade->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh, trail->mesh());
    // Each section gives two vertices, and two sections span one quad: two triangles, six indices.
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);

    // Enough frames for the lifetime to reach desiredTime and stay there, with several sections
    // alive at once.
    Frames(20, blade.Get());
    EXPECT_FLOAT_EQ(trail->time, 0.4f);
    EXPECT_GT(trail->sectionCount(), 2);
    EXPECT_GT(mesh->vertexCount(), 4);

    // Stopping clears the sections and the lifetime at once, without waiting for a frame.
    controller->Stop();
    EXPECT_EQ(trail->sectionCount(), 0);
    EXPECT_FLOAT_EQ(trail->time, 0.0f);
}

TEST_F(WeaponTrailTest, SamplesPruneColourAndFade) {
    Ref<GameObject> blade = GameObject::Create("blade");
    auto* filter = blade->AddComponent<MeshFilter>();
    auto trail = Ref<TweenWeaponTrail>(new TweenWeaponTrail());
    trail->InitMesh(filter);
    trail->Iterate(0.0f, blade->transform());
    trail->Iterate(0.1f, blade->transform());
    EXPECT_EQ(trail->sectionCount(), 1); // The same place twice.
    blade->transform()->SetPosition(Vector3(0, 0, 1));
    // A sample one unit away is kept, so the trail now holds sections from 0 s and 1 s.
    trail->Iterate(1.0f, blade->transform());
    trail->enableGradient = true;
    const GradientColorKey colorKeys[] = {{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}};
    const GradientAlphaKey alphaKeys[] = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    trail->gradientColor.SetKeys(colorKeys, alphaKeys);
    trail->UpdateTrail(1.0f, 0.0f, Matrix4x4::identity);
    ASSERT_EQ(trail->mesh()->vertexCount(), 4);
    // All four vertices take the colour at the middle of the gradient, not a run from red to blue
    // along the ribbon.
    EXPECT_THAT(trail->mesh()->colors(), Each(trail->gradientColor.Evaluate(0.5f)));
    trail->UpdateTrail(2.5f, 0.0f, Matrix4x4::identity); // The older one goes: one is left.
    EXPECT_EQ(trail->sectionCount(), 1);
    // A single section cannot span a quad, so the mesh is emptied.
    EXPECT_EQ(trail->mesh()->vertexCount(), 0);

    trail->time = 2.0f;
    trail->FadeOut(0.5f);
    trail->UpdateTrail(2.5f, 0.25f, Matrix4x4::identity);
    EXPECT_FLOAT_EQ(trail->time, 1.0f); // Four seconds of lifetime per second.
    // Half a second would take off 2 with just 1 left; the lifetime stops at 0 and does not go
    // negative.
    trail->UpdateTrail(2.5f, 0.5f, Matrix4x4::identity);
    EXPECT_FLOAT_EQ(trail->time, 0.0f);

    // Editing tools get a mesh of their own to preview.
    Application::SetIsPlaying(false);
    Ref<GameObject> preview = GameObject::Create("preview");
    auto* previewFilter = preview->AddComponent<MeshFilter>();
    // The playing flag is read during this call, so it has to be changed beforehand.
    trail->InitMesh(previewFilter);
    EXPECT_EQ(previewFilter->sharedMesh()->name, "Simulator");
}

TEST_F(WeaponTrailTest, ADelayedTrailShowsForItsDuration) {
    Ref<GameObject> blade = GameObject::Create("blade");
    blade->SetActive(false);
    auto* trail = blade->AddComponent<TrailRenderer>();
    auto* timed = blade->AddComponent<TrailRendererEx>();
    timed->delayTime = 0.25f;
    timed->duration = 1.0f;
    // Waking the object switches the renderer off until the delay has passed.
    blade->SetActive(true);
    EXPECT_FALSE(trail->enabled());
    std::vector<bool> shown;
    for (int i = 0; i < 12; ++i) {
        // The effect step is still 0.1 s here, so the result shows that engine time is counted:
        // two frames make 0.25 s, where effect time would have reached just 0.2 s.
        Frames(1, nullptr, 0.125);
        shown.push_back(trail->enabled());
    }
    // Frames of 0.125 s: on from 0.25 s, off once past 1.25 s.
    const std::vector<bool> expected = {false, true, true, true, true,  true,
                                        true,  true, true, true, false, false};
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace Vantor::AnimTests
