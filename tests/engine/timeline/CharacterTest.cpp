// A timeline's animation track posing the skinned test character, frame by frame and on screen.

#include "TimelineFixtures.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/timeline/AnimationTrack.h"
#include "support/character/SkinnedCharacter.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor::TimelineTest {
namespace {

/// The angle about Z in degrees, from -180 to 180.
float AngleZ(const Transform& transform) {
    float z = transform.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

/// One track: Rise from 0 to 1 s, then Nod from 1 to 2 s easing in over its first half; a
/// second track smiles from 0.5 s.
Ref<TimelineAsset> CharacterTimeline(const SkinnedCharacter& character) {
    auto timeline = MakeRef<TimelineAsset>();
    auto* body = static_cast<AnimationTrack*>(
        timeline->CreateTrack(&TypeOf<AnimationTrack>(), nullptr, "body"));
    auto* face = static_cast<AnimationTrack*>(
        timeline->CreateTrack(&TypeOf<AnimationTrack>(), nullptr, "face"));
    auto clipOf = [&](const char* name) {
        auto asset = MakeRef<AnimationPlayableAsset>();
        asset->clip = character.Clip(name);
        return asset;
    };
    body->CreateClip(clipOf("Rise").Get(), 0.0, 1.0);
    TimelineClip* nod = body->CreateClip(clipOf("Nod").Get(), 1.0, 1.0);
    nod->SetEaseInDuration(0.5);
    nod->mixInCurve = AnimationCurve::Linear(0, 0, 1, 1);
    face->CreateClip(clipOf("Smile").Get(), 0.5, 1.0);
    return timeline;
}

PlayableDirector* DirectorFor(GameObject& object, const Ref<TimelineAsset>& timeline,
                              Animator* animator) {
    auto* director = object.AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->SetPlayableAsset(timeline.Get());
    for (TrackAsset* track : timeline->GetOutputTracks()) {
        director->SetGenericBinding(track, animator);
    }
    return director;
}

class CharacterTracks : public TimelineFixture {};

TEST_F(CharacterTracks, ATimelinePosesASkinnedCharacter) {
    SkinnedCharacter character = SkinnedCharacter::Create();
    Ref<TimelineAsset> timeline = CharacterTimeline(character);
    Ref<GameObject> stage = GameObject::Create("Stage");
    PlayableDirector* director = DirectorFor(*stage, timeline, character.animator);

    director->Play();
    std::vector<std::string> frames;
    for (int frame = 0; frame < 9; ++frame) {
        Frame(0.25);
        frames.push_back(Format("{:.2f} y={:.3f} z={:.1f} smile={:.0f}", director->time(),
                                character.hips->localPosition().y, AngleZ(*character.head),
                                character.body->GetBlendShapeWeight(0)));
    }
    // Rise lifts the hips, and they drop back once it ends; Nod eases in (at 1.25 s, with half
    // its weight, the head is half way to Nod's pose then, -21.6 degrees); the smile follows its
    // own track and is gone when its clip ends.
    EXPECT_THAT(frames,
                testing::ElementsAre("0.00 y=0.000 z=0.0 smile=0", "0.25 y=0.250 z=0.0 smile=0",
                                     "0.50 y=0.500 z=0.0 smile=0", "0.75 y=0.750 z=0.0 smile=25",
                                     "1.00 y=0.000 z=0.0 smile=50", "1.25 y=0.000 z=-10.8 smile=75",
                                     "1.50 y=0.000 z=-45.0 smile=0", "1.75 y=0.000 z=-68.4 smile=0",
                                     "2.00 y=0.000 z=-90.0 smile=0"));
    EXPECT_THAT(m_Errors, testing::IsEmpty());

    director->Stop();
    EXPECT_FLOAT_EQ(character.hips->localPosition().y, 0.0f);
    EXPECT_NEAR(AngleZ(*character.head), 0.0f, 1e-3f) << "the pose before the timeline returns";
}

class CharacterPicture : public DrawingTest {};

TEST_F(CharacterPicture, ATimelinePosedCharacterDraws) {
    VANTOR_NEED_DRAWING();
    RegisterTimelineTypes();
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 1.6f, -6.0f});
    cameraObject->transform()->LookAt({0.0f, 1.6f, 0.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.15f);
    auto sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({30.0f, 20.0f, 0.0f});
    sun->AddComponent<Light>()->type = LightType::Directional;
    SkinnedCharacter character = SkinnedCharacter::Create();
    Ref<TimelineAsset> timeline = CharacterTimeline(character);
    Ref<GameObject> stage = GameObject::Create("Stage");
    PlayableDirector* director = DirectorFor(*stage, timeline, character.animator);
    director->timeUpdateMode = DirectorUpdateMode::Manual;

    director->Play();
    director->SetTime(1.75);
    director->Evaluate();
    Frame();
    std::string picture = SavePicture("timeline-character");
    // The head lies over to +X at about 68 degrees; straight up above the body is empty.
    Vector3 leaning = camera->WorldToScreenPoint({0.5f, 2.1f, 0.0f});
    Vector3 upright = camera->WorldToScreenPoint({0.0f, 2.8f, 0.0f});
    Color atLeaning = Pixel(static_cast<int>(leaning.x), static_cast<int>(leaning.y));
    Color atUpright = Pixel(static_cast<int>(upright.x), static_cast<int>(upright.y));
    EXPECT_GT(atLeaning.r, atLeaning.b + 0.1f) << picture;
    EXPECT_LT(atUpright.r, 0.2f) << picture;
}

} // namespace
} // namespace Vantor::TimelineTest
