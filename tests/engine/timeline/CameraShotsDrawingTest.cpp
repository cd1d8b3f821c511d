// A timeline that poses the skinned test character while its shots blend the brain between two
// cameras, drawn and checked frame by frame.

#include <gmock/gmock.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Format.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/timeline/VirtualCameraTrack.h"
#include "support/character/SkinnedCharacter.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// The angle about Z in degrees, from -180 to 180.
float AngleZ(const Transform& transform) {
    // An angle of 315 becomes -45, while 180 and below stay as they are. The angle is local, so it
    // is the head's turn against its parent bone and not in the world.
    float z = transform.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

class CameraShots : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterTimelineTypes();
    }

    // The returned pointer is not owning; m_Objects holds the game object, and with it the camera,
    // until the fixture goes. The shot aims at the focus transform and not at a fixed point, so
    // the focus can be placed before or after this call.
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

TEST_F(CameraShots, ATimelinePosesASkinnedCharacterWhileTheBrainBlendsTwoCameras) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> main = GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    auto* camera = main->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.15f);
    auto* brain = main->AddComponent<CameraBrain>();
    // With a cut as the brain's own blend, the gradual move seen below can come only from the
    // overlap of the two timeline clips.
    brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    Ref<GameObject> sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({30.0f, 20.0f, 0.0f});
    sun->AddComponent<Light>()->type = LightType::Directional;
    SkinnedCharacter character = SkinnedCharacter::Create();
    // The focus has the same height as both cameras and is 6 units from each, so the views are
    // level and the camera's height stays at 1.60 through the blend.
    m_Focus->transform()->SetPosition({0.0f, 1.6f, 0.0f});
    VirtualCamera* front = Shot("front", {0.0f, 1.6f, -6.0f}, 50.0f);
    VirtualCamera* side = Shot("side", {6.0f, 1.6f, 0.0f}, 30.0f);

    // The head nods over the first second; the side shot blends in over the front one from
    // 0.25 to 0.75 s.
    auto timeline = MakeRef<TimelineAsset>();
    auto* pose = static_cast<AnimationTrack*>(
        timeline->CreateTrack(&TypeOf<AnimationTrack>(), nullptr, "pose"));
    auto nod = MakeRef<AnimationPlayableAsset>();
    nod->clip = character.Clip("Nod");
    pose->CreateClip(nod.Get(), 0.0, 1.0);
    auto* shots = static_cast<VirtualCameraTrack*>(
        timeline->CreateTrack(&TypeOf<VirtualCameraTrack>(), nullptr, "shots"));
    auto frontShot = MakeRef<VirtualCameraShot>();
    // The shot stores only a name. The director maps it to a scene object through
    // SetReferenceValue, so the two strings must match.
    frontShot->virtualCamera.exposedName = "front";
    auto sideShot = MakeRef<VirtualCameraShot>();
    sideShot->virtualCamera.exposedName = "side";
    // The front clip covers 0 to 0.75 and the side clip 0.25 to 1.75. Each ease is 0.5 long, the
    // length of the overlap, so the weights cross at 0.50 with a half each.
    shots->CreateClip(frontShot.Get(), 0.0, 0.75)->SetEaseOutDuration(0.5);
    shots->CreateClip(sideShot.Get(), 0.25, 1.5)->SetEaseInDuration(0.5);

    Ref<GameObject> directorObject = GameObject::Create("Director");
    auto* director = directorObject->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->SetPlayableAsset(timeline.Get());
    director->SetGenericBinding(pose, character.animator);
    // The track is bound to the game object that carries the brain, which is also the one whose
    // position is read each frame.
    director->SetGenericBinding(shots, main.Get());
    director->SetReferenceValue("front", front);
    // The front shot is given as a component and the side shot as its game object; the expected
    // positions need both forms to resolve to the virtual camera.
    director->SetReferenceValue("side", side->gameObject());
    director->Play();

    std::vector<std::string> frames;
    std::string picture;
    for (int frame = 0; frame < 4; ++frame) {
        // The clock moves before the first step too, yet that step evaluates time 0, so the four
        // frames show 0.00, 0.25, 0.50 and 0.75.
        m_Clock.Advance(0.25);
        Engine::Step();
        Vector3 at = main->transform()->position();
        // At 0.25 the side shot is only starting with no weight, and at 0.75 the front shot has
        // ended, so neither frame counts as blending.
        frames.push_back(
            Format("t={:.2f} head={:.1f} camera=({:.2f}, {:.2f}, {:.2f}) fov={:.1f} {}",
                   director->time(), AngleZ(*character.head), at.x, at.y, at.z,
                   camera->fieldOfView(), brain->IsBlending() ? "blending" : "-"));
        // Index 2 is the frame at 0.50, when the blend is half done and the head has turned by -45
        // degrees.
        if (frame == 2) {
            picture = SavePicture("camera-shots-mid-blend");
            // Seen from between the two shots, the head leans over to +X at 45 degrees; straight
            // up above the body is empty.
            Vector3 leaning = camera->WorldToScreenPoint({0.35f, 2.35f, 0.0f});
            Vector3 upright = camera->WorldToScreenPoint({0.0f, 2.9f, 0.0f});
            Color atLeaning = Pixel(static_cast<int>(leaning.x), static_cast<int>(leaning.y));
            Color atUpright = Pixel(static_cast<int>(upright.x), static_cast<int>(upright.y));
            // The background has less red (0.1) than blue (0.15), so a pixel that missed the head
            // cannot pass. The check above the body relies on the same colour, whose red lies
            // under 0.2.
            EXPECT_GT(atLeaning.r, atLeaning.b + 0.1f) << picture;
            EXPECT_LT(atUpright.r, 0.2f) << picture;
        }
    }
    // Halfway through the blend (t = 0.5) the camera is halfway between the shots, on the line
    // between them, with the fields of view averaged.
    EXPECT_THAT(frames, testing::ElementsAre(
                            "t=0.00 head=0.0 camera=(0.00, 1.60, -6.00) fov=50.0 -",
                            "t=0.25 head=-21.6 camera=(0.00, 1.60, -6.00) fov=50.0 -",
                            "t=0.50 head=-45.0 camera=(3.00, 1.60, -3.00) fov=40.0 blending",
                            "t=0.75 head=-68.4 camera=(6.00, 1.60, 0.00) fov=30.0 -"))
        << picture;
    // The camera has ended at (6, 1.6, 0) and the focus is at (0, 1.6, 0), so it must look along
    // -X. The dot product of two unit vectors is 1 only when they point the same way.
    Vector3 facing = main->transform()->forward();
    EXPECT_NEAR(Vector3::Dot(facing, Vector3(-1, 0, 0)), 1.0f, 1e-4f);
}

} // namespace
} // namespace Vantor
