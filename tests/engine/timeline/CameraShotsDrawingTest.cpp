// A timeline that poses a skinned column while its shots blend the brain between two cameras,
// drawn and checked frame by frame.

#include <gmock/gmock.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Format.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GltfImporter.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/timeline/VirtualCameraTrack.h"
#include "support/gfx/ColumnModel.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class CameraShots : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterTimelineTypes();
    }

    VirtualCamera* Shot(const std::string& name, Vector3 position, float fieldOfView) {
        m_Objects.push_back(GameObject::Create(name));
        auto* camera = m_Objects.back()->AddComponent<VirtualCamera>();
        camera->transform()->SetPosition(position);
        camera->lens.fieldOfView = fieldOfView;
        camera->lookAt = m_Focus->transform();
        return camera;
    }

    Ref<GameObject> m_Focus = GameObject::Create("focus");
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(CameraShots, ATimelinePosesASkinnedColumnWhileTheBrainBlendsTwoCameras) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> main = GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    auto* camera = main->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.15f);
    auto* brain = main->AddComponent<CameraBrain>();
    brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    Ref<GameObject> sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40.0f, 20.0f, 0.0f});
    sun->AddComponent<Light>()->type = LightType::Directional;
    Ref<GameObject> column = GltfImporter::LoadMemory(TextBytes(ColumnModel()), "column");
    m_Focus->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    VirtualCamera* front = Shot("front", {0.0f, 1.5f, -5.0f}, 50.0f);
    VirtualCamera* side = Shot("side", {5.0f, 1.5f, 0.0f}, 30.0f);

    // The top joint bends from 0 to 90 degrees over the first second and holds; the side shot
    // blends in over the front one from 0.5 to 1.
    auto timeline = MakeRef<TimelineAsset>();
    auto* pose = static_cast<AnimationTrack*>(
        timeline->CreateTrack(&TypeOf<AnimationTrack>(), nullptr, "pose"));
    auto bend = MakeRef<CurveClip>();
    bend->curves.push_back(PropertyCurve{"Base/Top", "Transform", "localEulerAngles.z",
                                         AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f)});
    auto bendClip = MakeRef<AnimationPlayableAsset>();
    bendClip->clip = bend;
    pose->CreateClip(bendClip.Get(), 0.0, 2.0);
    auto* shots = static_cast<VirtualCameraTrack*>(
        timeline->CreateTrack(&TypeOf<VirtualCameraTrack>(), nullptr, "shots"));
    auto frontShot = MakeRef<VirtualCameraShot>();
    frontShot->virtualCamera.exposedName = "front";
    auto sideShot = MakeRef<VirtualCameraShot>();
    sideShot->virtualCamera.exposedName = "side";
    shots->CreateClip(frontShot.Get(), 0.0, 1.0)->SetEaseOutDuration(0.5);
    shots->CreateClip(sideShot.Get(), 0.5, 1.5)->SetEaseInDuration(0.5);

    Ref<GameObject> directorObject = GameObject::Create("Director");
    auto* director = directorObject->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->SetPlayableAsset(timeline.Get());
    director->SetGenericBinding(pose, column.Get());
    director->SetGenericBinding(shots, main.Get());
    director->SetReferenceValue("front", front);
    director->SetReferenceValue("side", side->gameObject());
    director->Play();

    Transform* top = column->transform()->Find("Base/Top");
    ASSERT_TRUE(top);
    std::vector<std::string> frames;
    std::string picture;
    for (int frame = 0; frame <= 5; ++frame) {
        m_Clock.Advance(0.25);
        Engine::Step();
        Vector3 at = main->transform()->position();
        frames.push_back(
            Format("t={:.2f} bend={:.1f} camera=({:.2f}, {:.2f}, {:.2f}) fov={:.1f} {}",
                   director->time(), top->localEulerAngles().z, at.x, at.y, at.z,
                   camera->fieldOfView(), brain->IsBlending() ? "blending" : "-"));
        if (frame == 3) {
            picture = SavePicture("camera-shots-mid-blend");
            // The camera looks at the focus from between the two shots; the bent top of the
            // column (67.5 degrees now) reaches to -X, and where it stood straight up is empty.
            Vector3 bent = camera->WorldToScreenPoint({-0.69f, 1.29f, 0.0f});
            Vector3 straight = camera->WorldToScreenPoint({0.0f, 1.85f, 0.0f});
            Color atBent = Pixel(static_cast<int>(bent.x), static_cast<int>(bent.y));
            Color atStraight = Pixel(static_cast<int>(straight.x), static_cast<int>(straight.y));
            EXPECT_GT(atBent.r, atBent.b + 0.1f) << picture;
            EXPECT_LT(atStraight.r, 0.2f) << picture;
        }
    }
    // Halfway through the blend (t = 0.75) the camera is halfway between the shots, on the line
    // between them, with the fields of view averaged.
    EXPECT_THAT(frames, testing::ElementsAre(
                            "t=0.00 bend=0.0 camera=(0.00, 1.50, -5.00) fov=50.0 -",
                            "t=0.25 bend=22.5 camera=(0.00, 1.50, -5.00) fov=50.0 -",
                            "t=0.50 bend=45.0 camera=(0.00, 1.50, -5.00) fov=50.0 -",
                            "t=0.75 bend=67.5 camera=(2.50, 1.50, -2.50) fov=40.0 blending",
                            "t=1.00 bend=90.0 camera=(5.00, 1.50, 0.00) fov=30.0 -",
                            "t=1.25 bend=90.0 camera=(5.00, 1.50, 0.00) fov=30.0 -"))
        << picture;
    Vector3 facing = main->transform()->forward();
    EXPECT_NEAR(Vector3::Dot(facing, (Vector3(0, 1, 0) - Vector3(5, 1.5f, 0)).normalized()), 1.0f,
                1e-4f);
}

} // namespace
} // namespace Vantor
