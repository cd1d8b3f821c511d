// Clips from JSON and from glTF, sampled onto scene objects.

#include "AnimationFixture.h"

namespace Vantor::AnimationTest {
namespace {

class Clips : public AnimationFixture {};

// Builds the JSON of one curve with keys at 0 s and 2 s, so a sample at 1 s gives the midpoint of
// `from` and `to`. The doubled braces are Format's escape for literal ones.
std::string Curve(const std::string& path, const std::string& component,
                  const std::string& property, float from, float to) {
    return Format(R"({{"path": "{}", "component": "{}", "property": "{}",
        "curve": {{"keys": [{{"time": 0, "value": {}}}, {{"time": 2, "value": {}}}]}}}})",
                  path, component, property, from, to);
}

TEST_F(Clips, AStoredClipPosesTransformsAndRegisteredValues) {
    // Paths are relative to the sampled object, and an empty path means that object itself. The
    // last three curves have no target: no child is called Missing, the root has no Receiver, and
    // Transform has no position.q. They must be skipped without a message and without disturbing
    // the six before them.
    std::string json = Format(
        R"({{"$type": "AnimationClip", "name": "walk", "wrapMode": "Loop", "curves": [{}]}})",
        Curve("", "Transform", "localPosition.x", 0, 4) + "," +
            Curve("Arm", "Transform", "localEulerAngles.z", 0, 90) + "," +
            Curve("Arm", "Transform", "localScale.y", 1, 3) + "," +
            Curve("Arm", "Receiver", "glow", 0, 10) + "," +
            Curve("Arm", "Receiver", "offset.z", 0, -2) + "," +
            Curve("Arm", "Receiver", "flag", 0, 1) + "," +
            Curve("Missing", "Transform", "localPosition.x", 0, 9) + "," +
            Curve("", "Receiver", "nothing", 0, 9) + "," +
            Curve("Arm", "Transform", "position.q", 0, 9));
    Ref<AnimationClip> clip = ObjectJson::Load<AnimationClip>(json, "walk.json");
    Ref<GameObject> hero = GameObject::Create("Hero");
    Ref<GameObject> arm = GameObject::Create("Arm");
    arm->transform()->SetParent(hero->transform(), false);
    auto* receiver = arm->AddComponent<Receiver>();

    clip->SampleAnimation(hero.Get(), 1.0f);

    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_TRUE(clip->isLooping());
    // The clip loops over 2 s, so 3 s wraps to 3 - 2 = 1 s.
    EXPECT_FLOAT_EQ(clip->WrapTime(3.0), 1.0f);
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().x, 2.0f);
    EXPECT_NEAR(AngleZ(*arm->transform()), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(arm->transform()->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(receiver->glow, 5.0f);
    EXPECT_FLOAT_EQ(receiver->offset.z, -1.0f);
    // The flag's curve stands at 0.5 here, and that already reads as true.
    EXPECT_TRUE(receiver->flag);
    EXPECT_THAT(m_Messages, testing::IsEmpty()) << "curves without a target drive nothing";
}

TEST_F(Clips, ClipsComeFromAGltfModelsAnimations) {
    SkinnedCharacter character = SkinnedCharacter::Create();
    std::vector<std::string> names;
    for (const Ref<AnimationClip>& clip : character.clips) {
        names.push_back(clip->name);
        EXPECT_FLOAT_EQ(clip->length(), 1.0f) << clip->name;
    }
    EXPECT_THAT(names, testing::ElementsAre("Nod", "Smile", "Rise"));

    // The clips are sampled one after another onto the same character. Each drives a different
    // value, so none may reset what the one before it wrote; the three checks below would catch
    // that.
    character.Clip("Nod")->SampleAnimation(character.root.Get(), 0.5f);
    character.Clip("Smile")->SampleAnimation(character.root.Get(), 0.5f);
    character.Clip("Rise")->SampleAnimation(character.root.Get(), 0.5f);
    EXPECT_NEAR(AngleZ(*character.head), -45.0f, 1e-3f);
    // Blend shape weights run on a scale where half way through Smile is 50, not 0.5.
    EXPECT_FLOAT_EQ(character.body->GetBlendShapeWeight(0), 50.0f);
    EXPECT_FLOAT_EQ(character.hips->localPosition().y, 0.5f);

    // The whole turn leans the head, and the top of the body with it, to +X.
    character.Clip("Rise")->SampleAnimation(character.root.Get(), 0.0f);
    // Rise and Smile go back to their start first, so that the corner measured below is moved by
    // Nod's turn alone.
    character.Clip("Smile")->SampleAnimation(character.root.Get(), 0.0f);
    character.Clip("Nod")->SampleAnimation(character.root.Get(), 1.0f);
    Vector3 top = character.TopCorner();
    EXPECT_NEAR(top.x, 1.0f, 1e-4f) << top.ToString();
    EXPECT_NEAR(top.y, 1.75f, 1e-4f) << top.ToString();
}

TEST_F(Clips, DamagedGltfAnimationsAreRefused) {
    std::string json = SkinnedCharacter::Gltf();
    // A sampler that does not exist, weights of the wrong type, and fewer turns than keys.
    for (auto [from, to] :
         {std::pair<std::string, std::string>{R"("sampler": 0, "target": {"node": 2)",
                                              R"("sampler": 5, "target": {"node": 2)"},
          {R"("input": 6, "output": 8})", R"("input": 6, "output": 9})"},
          {R"("count": 2, "type": "VEC4"})", R"("count": 1, "type": "VEC4"})"}}) {
        // Each case damages a fresh copy, so faults do not add up. If the fixture's text changes
        // and `from` is no longer found, replace throws std::out_of_range outside the expectation,
        // and the test fails instead of passing on undamaged input.
        std::string damaged = json;
        damaged.replace(damaged.find(from), from.size(), to);
        // The span only views `damaged`, which must stay alive and unchanged until the load
        // returns.
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(damaged.data()),
                                       damaged.size());
        EXPECT_THROW(AnimationClip::LoadGltfMemory(bytes, "damaged"), FormatError) << to;
    }
}

TEST_F(Clips, EventsArePassedOncePerCycle) {
    auto clip = MakeRef<AnimationClip>();
    // The curve drives nothing of interest; it gives the clip its length of 1 s, which the looping
    // rows below count their cycles by.
    clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent({0.5f, "Count", "", 0.0f, 3, {}});
    clip->AddEvent({0.0f, "Step", "", 0.0f, 0, {}});
    ASSERT_EQ(clip->events[0].functionName, "Step") << "kept in time order";
    // NaN compares false with every time, so it would have no place in the sorted list.
    EXPECT_THROW(clip->AddEvent({std::nanf(""), "Step", "", 0.0f, 0, {}}), ArgumentError);

    struct Row {
        WrapMode wrap;
        double from, to;
        std::vector<std::string> passed;
    };
    // The start of a range is excluded and its end included. Once from just below 0 to 0.5 passes
    // both events, while a range starting at 0.5 passes neither. Looping from 0.25 to 2.75 meets
    // Count at 0.5, 1.5 and 2.5 and Step at 1 and 2. An empty range passes nothing, even at 1.0,
    // where Step falls.
    const Row rows[] = {
        {WrapMode::Once, -1e-9, 0.5, {"Step", "Count"}},
        {WrapMode::Once, 0.5, 3.0, {}},
        {WrapMode::Loop, 0.25, 2.75, {"Count", "Step", "Count", "Step", "Count"}},
        {WrapMode::Loop, 1.0, 1.0, {}},
    };
    for (const Row& row : rows) {
        clip->wrapMode = row.wrap;
        std::vector<std::string> passed;
        clip->ForEachEventBetween(row.from, row.to, [&](const AnimationEvent& event) {
            passed.push_back(event.functionName);
        });
        EXPECT_EQ(passed, row.passed) << row.from << " to " << row.to;
    }
}

} // namespace
} // namespace Vantor::AnimationTest
