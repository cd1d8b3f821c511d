/*
 * Checks a 2D skeleton from three sides: the errors its JSON loaders raise, the bone poses its
 * animation state gives over time, and the pixels it draws. The tests share a fixture that puts a
 * skeleton on a "hero" object in front of a camera. The pose test steps time by hand with Update
 * and reads bones back, while the drawing test renders frames and samples single points. The
 * component's animation name and the state's calls on track 0 act on the same entry, so the tests
 * use them side by side.
 */
#include "engine/skeleton2d/Skeleton2D.h"

#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton2d/Skeleton2DTypes.h"
#include "support/character/Skeleton2DFixture.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// Gives each test its own skeleton data, camera and hero. The background is black, so a point
// where nothing is drawn reads "000".
class Skeleton2DTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterSkeleton2DTypes();
        fixture = Skeleton2DFixture::Make();
        cameraObject = GameObject::Create("camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2.0f);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        cameraObject->transform()->SetPosition({0, 0, -10});
        hero = GameObject::Create("hero");
        skeleton = hero->AddComponent<Skeleton2D>();
        skeleton->SetSkeletonData(fixture.data.Get());
    }
    // Lets go of the scene objects and the skeleton data before the base class takes down what its
    // SetUp made, the reverse of the order they were built in.
    void TearDown() override {
        hero = nullptr;
        cameraObject = nullptr;
        fixture = Skeleton2DFixture();
        DrawingTest::TearDown();
    }
    /// "r g b" as 0 or 1 at a world point (the screen spans x -2.67 .. 2.67, y -2 .. 2).
    std::string At(float x, float y) {
        // Turns world units into a pixel of a 320 by 240 picture. For (1.5, 0) that is (1.5 /
        // 2.6667 + 1) * 160 = 250 across and (0 + 1) * 120 = 120 up.
        Color c =
            Pixel(static_cast<int>((x / 2.6667f + 1) * 160), static_cast<int>((y / 2 + 1) * 120));
        // Each channel is cut at 0.5 and the digits are joined without spaces, so red gives "100"
        // and white "111". Small differences in blending or rounding do not change the result.
        return Format("{}{}{}", c.r > 0.5f ? 1 : 0, c.g > 0.5f ? 1 : 0, c.b > 0.5f ? 1 : 0);
    }
    // Asked for afresh at each use, because the current entry changes when a queued animation
    // takes over.
    Skeleton2DTrackEntry* Current() const { return skeleton->state()->GetCurrent(0); }

    Skeleton2DFixture fixture;
    Ref<GameObject> cameraObject;
    Ref<GameObject> hero;
    // Points at the component on `hero`, so it is of use only while `hero` is held.
    Skeleton2D* skeleton = nullptr;
};

// Each document is refused for the one fault its message names, with a FormatError that also names
// the file.
TEST_F(Skeleton2DTest, BadDocumentsRaiseErrorsNamingTheFault) {
    struct Case {
        const char* document;
        const char* message;
    } cases[] = {
        {R"({"atlas": "a", "bones": []})", "at least one bone"},
        {R"({"atlas": "a", "bones": [{"name": "r"}, {"name": "b", "parent": "x"}], "slots": []})",
         "parent \"x\""},
        {R"({"atlas": "a", "bones": [{"name": "r"}, {"name": "r", "parent": "r"}], "slots": []})",
         "bone \"r\": the name is already used"},
        {R"({"atlas": "a", "bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "q"}]})",
         "bone \"q\" does not exist"},
        {R"({"atlas": "a", "bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r",
             "attachments": {"x": {"region": "nope", "width": 1, "height": 1}}}]})",
         "region \"nope\" is not in the atlas"},
        {R"({"atlas": "a", "bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r",
             "attachments": {"body": {"type": "mesh", "triangles": [0, 1, 5],
             "vertices": [{"uv": [0, 0], "weights": [{"bone": "r"}]}]}}}]})",
         "triangle index 1 is not a vertex of the 1"},
        {R"({"atlas": "a", "bones": [{"name": "r"}], "slots": [],
             "animations": {"a": {"bones": {"r": {"spin": [{"time": 0}]}}}}})",
         "\"spin\" is not a bone timeline"},
        {R"({"atlas": "a", "bones": [{"name": "r"}], "slots": [],
             "animations": {"a": {"bones": {"r": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "must not go back"},
        {R"({"atlas": "a", "bones": [{"name": "r"}], "slots": [], "animations": {},
             "mixes": {"pairs": [{"from": "a", "to": "b", "duration": 1}]}})",
         "does not exist"},
        {R"({"atlas": "a", "bones": [{"name": "r", "x": "left"}], "slots": []})",
         "\"x\" must be a number"},
        {R"([1, 2])", "expected an object"},
    };
    // The mesh case shows that the first bad index is the one reported: with a single vertex only
    // index 0 is valid, so of [0, 1, 5] the message names 1 and not 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            // The resolver hands out the fixture's atlas whatever path it is asked for, so "a"
            // resolves and the error has to come from the document's own contents.
            Skeleton2DData::FromJson(c.document, "bad.skel2d.json", [&](std::string_view) {
                return Ref<Object>(fixture.atlas.Get());
            });
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
            EXPECT_THAT(error.what(), testing::HasSubstr("bad.skel2d.json"));
        }
    }
    // An atlas region outside its texture, and a skeleton whose atlas is something else.
    EXPECT_THROW(
        Skeleton2DAtlas::FromJson(
            R"({"pages": [{"texture": "t", "regions": {"r": {"x": 40, "width": 32, "height": 8}}}]})",
            "bad.atlas2d.json",
            [&](std::string_view) { return Ref<Object>(fixture.texture.Get()); }),
        FormatError);
    // A resolver returns a plain Object, so the wrong type can only be noticed at run time, inside
    // FromJson.
    EXPECT_THROW(Skeleton2DData::FromJson(
                     fixture.kSkeleton, "x",
                     [&](std::string_view) { return Ref<Object>(fixture.texture.Get()); }),
                 FormatError);
}

// Follows one track through play, queue, seek, mix and time scale. Each step starts from the time
// the one before it left, so changing one Update shifts the numbers after it.
TEST_F(Skeleton2DTest, PlaysQueuesSeeksAndMixes) {
    Skeleton2DState& state = *skeleton->state();
    EXPECT_EQ(skeleton->GetBonePosition("arm"), Vector2(0, 1)); // The setup pose.
    skeleton->loop = false;
    skeleton->SetAnimationName("raise");
    // Half of "raise" lifts the arm from 1 to 1.4; its end, checked below, is at 1.8.
    skeleton->Update(0.5f);
    EXPECT_NEAR(skeleton->GetBonePosition("arm").y, 1.4f, 1e-4f);
    // Queued after the end of "raise" and a delay of 0.25 s; the time past that carries over.
    state.AddAnimation(0, "turn", false, 0.25f);
    // The track is now at 0.5 + 0.7 = 1.2 s. "raise" ends at 1 s and the delay lasts until 1.25 s,
    // so "turn" has not started.
    skeleton->Update(0.7f);
    EXPECT_EQ(skeleton->AnimationName(), "raise");
    EXPECT_NEAR(skeleton->GetBonePosition("arm").y, 1.8f, 1e-4f); // Held at its end.
    // At 1.3 s the switch at 1.25 s has passed, which leaves 0.05 s already played of "turn".
    skeleton->Update(0.1f);
    ASSERT_EQ(skeleton->AnimationName(), "turn");
    EXPECT_NEAR(Current()->trackTime, 0.05f, 1e-4f);
    // Seeking through the entry: "turn" at its end has the arm a unit to the left of the root.
    Current()->trackTime = 1.0f;
    // A written trackTime reaches the bones at the next Update; a step of 0 applies the pose
    // without moving time on.
    skeleton->Update(0);
    EXPECT_NEAR(skeleton->GetBonePosition("arm").x, -1.0f, 1e-4f);
    // The root's turn of 90 degrees carries the arm from (0, 1) to (-1, 0) and passes its rotation
    // on to it.
    EXPECT_NEAR(skeleton->GetBoneRotation("arm"), 90.0f, 1e-3f);

    // A named mix: halfway through it, the root is halfway between the two poses.
    fixture.data->SetMix("turn", "idle", 0.5f);
    // The mix has to be named before this call, since the new entry carries its mix duration as
    // soon as it is returned.
    Skeleton2DTrackEntry* idle = state.SetAnimation(0, "idle", true);
    EXPECT_EQ(idle->mixDuration, 0.5f);
    // 0.25 s of a 0.5 s mix weighs both poses equally: halfway from 90 to 0 degrees is 45.
    skeleton->Update(0.25f);
    EXPECT_NEAR(skeleton->GetBoneRotation("arm"), 45.0f, 1e-3f);
    ASSERT_TRUE(idle->mixingFrom());
    // 0.55 s in all is past the 0.5 s mix, so the entry drops the one it was mixing from.
    skeleton->Update(0.3f);
    EXPECT_FALSE(idle->mixingFrom());
    EXPECT_NEAR(skeleton->GetBoneRotation("arm"), 0.0f, 1e-3f);
    // Time scale: half speed, and 0 holds the pose.
    skeleton->timeScale = 0.5f;
    float before = Current()->trackTime;
    skeleton->Update(1.0f);
    EXPECT_NEAR(Current()->trackTime - before, 0.5f, 1e-5f);

    // Unknown names raise a KeyError and a negative track an IndexError.
    EXPECT_THROW(state.SetAnimation(0, "fly", true), KeyError);
    EXPECT_THROW(state.SetAnimation(-1, "idle", true), IndexError);
    EXPECT_THROW(fixture.data->SetMix("idle", "fly", 1), KeyError);
    EXPECT_THROW(skeleton->GetBonePosition("tail"), KeyError);
    EXPECT_EQ(skeleton->AnimationName(), "idle"); // Nothing changed by the failures.
}

TEST_F(Skeleton2DTest, DrawsItsPoseAndHonoursSpriteMasks) {
    VANTOR_NEED_DRAWING();
    skeleton->loop = false;
    skeleton->SetAnimationName("raise");
    Frame();
    // Body red in the middle, the arm white to its right; nothing above the arm's top yet.
    EXPECT_EQ(At(0, 0), "100");
    EXPECT_EQ(At(1.5f, 0), "111");
    EXPECT_EQ(At(1.5f, 1.5f), "000");
    // Looping is off, so the arm stays at its highest from here on, as "raise" holds its end pose.
    Current()->trackTime = 1.0f;
    Frame();
    EXPECT_EQ(At(1.5f, 1.5f), "111"); // The top of the mesh follows the arm bone up.
    SavePicture("skeleton2d-raised");

    // A mask over the left half of the view (x -3 .. 0).
    auto maskTexture = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    maskTexture->SetPixels(std::vector<Color>(256, Color::white));
    maskTexture->Apply();
    // 16 pixels at 16 / 3 pixels a unit make a sprite 3 units wide. Centred on x -1.5, it ends at
    // x 0, between the two points sampled below; the red body covers both.
    Ref<Sprite> maskSprite =
        Sprite::Create(maskTexture.Get(), Rect(0, 0, 16, 16), {0.5f, 0.5f}, 16 / 3.0f);
    Ref<GameObject> maskObject = GameObject::Create("mask");
    maskObject->AddComponent<SpriteMask>()->SetSprite(maskSprite.Get());
    maskObject->transform()->SetPosition({-1.5f, 0, 0});
    Frame();
    EXPECT_EQ(At(-0.5f, 0) + " " + At(0.5f, 0), "100 100"); // No interaction: the mask is unseen.
    skeleton->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Frame();
    EXPECT_EQ(At(-0.5f, 0) + " " + At(0.5f, 0), "100 000");
    SavePicture("skeleton2d-inside-mask");
    skeleton->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    Frame();
    EXPECT_EQ(At(-0.5f, 0) + " " + At(0.5f, 0), "000 100");
    // The colour multiplies every slot.
    skeleton->SetMaskInteraction(SpriteMaskInteraction::None);
    // Red times (0, 1, 1) is black, which looks like the background, so the white arm turning to
    // "011" is what shows that the slots are still drawn.
    skeleton->SetColor(Color(0, 1, 1, 1));
    Frame();
    EXPECT_EQ(At(0, 0) + " " + At(1.5f, 0), "000 011");
}

} // namespace
} // namespace Vantor
