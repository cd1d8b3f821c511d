/*
 * Checks the tracks and the access component that write material properties, and where each write
 * lands: the renderer's own material, a copy of the shared one, or a property block. Painted
 * builds an object with known starting values and remembers its material and renderer, and
 * BlockVector reads back the block of that renderer. The tests then play, seek, stop or destroy a
 * track and compare the result with the starting values. Log messages are recorded with their
 * type, so warnings and errors can be checked in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/MaterialTracks.h"
#include "anim/tween/TweenManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Shader.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor::AnimTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The material and renderer members belong to the object that Painted built last, so BlockVector
// and direct checks must finish with one object before the next is made.
class MaterialTracksTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        Application::SetIsPlaying(true);
        TweenManager::Instance();
        TweenManager::SetGlobalDelta(0.25f);
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            // Puts the type's number before the text, so one string comparison checks both the
            // severity and the wording.
            logged.emplace_back(Format("{}: {}", static_cast<int>(message.type), message.message));
        });
        Log::SetOutput([](LogType, std::string_view) {});
    }
    // The listener refers to this fixture and the engine may still use the clock, so the listener
    // goes first, then the engine, and the clock last.
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // Advances by the same quarter second as the tween delta set in SetUp.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    /// An inactive object with a renderer whose shared material has a colour and a float.
    Ref<GameObject> Painted(bool instancing) {
        Ref<GameObject> fx = GameObject::Create("fx");
        // Left inactive so that the caller can set up a track before enabling it.
        fx->SetActive(false);
        material = Ref<Material>(new Material());
        material->name = "paint";
        // Decides where MaterialObject writes: to a property block when true, to a material when
        // false.
        material->enableInstancing = instancing;
        material->SetColor(Shader::PropertyToID("_Color"), Color(0.2f, 0.4f, 0.6f, 1));
        material->SetFloat(Shader::PropertyToID("_Glow"), 3.0f);
        // Scale 1 and offset 0 show the whole texture; a stopped sprite track is expected to
        // return to this.
        material->SetVector(Shader::PropertyToID("_MainTex_ST"), Vector4(1, 1, 0, 0));
        // A plain pointer that stays valid while the caller holds the returned object.
        renderer = fx->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material.Get());
        return fx;
    }
    // A property that the block doesn't hold reads as zero, so a zero alone does not prove that a
    // track wrote it.
    Vector4 BlockVector(const char* name) {
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetVector(Shader::PropertyToID(name));
    }

    ManualClock m_Clock;
    int m_Listener = 0;
    std::vector<std::string> logged;
    Ref<Material> material;
    MeshRenderer* renderer = nullptr;
};

TEST_F(MaterialTracksTest, AMaterialTrackGivesBackWhatTheMaterialHeldBeforeIt) {
    Ref<GameObject> fx = Painted(false);
    auto* track = fx->AddComponent<TweenMaterial>();
    track->propertyName = "_Color";
    track->ChangeProperty("_Color", TweenMaterial::PropertyTypes::Color, Vector4(1, 0, 0, 1),
                          Vector4(0, 0, 1, 1));
    track->playMode = TweenBase::PlayMode::Once;
    // Straight keys, so the expected colours follow directly from the time without any easing.
    track->aniCurve = AnimationCurve::Linear(0, 0, 1, 1);
    fx->SetActive(true);
    const int color = Shader::PropertyToID("_Color");
    Material* own = renderer->material();
    EXPECT_NE(own, material.Get()); // Playing: the renderer's own copy.

    track->Play(); // Stops first, which must not write anything yet.
    // Play takes the first step of 0.25 at once: a quarter of the way from red to blue is (0.75,
    // 0, 0.25).
    EXPECT_EQ(own->GetColor(color), Color(0.75f, 0, 0.25f, 1));
    track->Stop();
    // The colour that comes back is the material's own from Painted, not the track's starting red.
    EXPECT_EQ(own->GetColor(color), Color(0.2f, 0.4f, 0.6f, 1));
    track->Play();
    // With the step taken by Play this makes 1.25 s, past the end of the one second track.
    Frames(4); // A Once track restores at its end.
    EXPECT_EQ(own->GetColor(color), Color(0.2f, 0.4f, 0.6f, 1));

    // Another property: the first is put back, the second's origin is taken at its first write.
    track->Play();
    // Changed while the first property is still animated, so that colour has to be put back before
    // the track forgets it.
    track->ChangeProperty("_Glow", TweenMaterial::PropertyTypes::Float, Vector4(10, 0, 0, 0),
                          Vector4(20, 0, 0, 0));
    EXPECT_EQ(own->GetColor(color), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(track->from(), Vector4(10, 0, 0, 0));
    track->StepPlay(0.5f);
    // Half way from 10 to 20.
    EXPECT_FLOAT_EQ(own->GetFloat(Shader::PropertyToID("_Glow")), 15.0f);
    track->Stop();
    // The material's own 3, neither the 10 the track starts from nor the 15 it last wrote.
    EXPECT_FLOAT_EQ(own->GetFloat(Shader::PropertyToID("_Glow")), 3.0f);
    EXPECT_EQ(material->GetColor(color), Color(0.2f, 0.4f, 0.6f, 1)); // Shared one untouched.
}

TEST_F(MaterialTracksTest, MaterialAccessWritesABlockWhenInstancedAndWarnsOfMissingProperties) {
    Ref<GameObject> fx = Painted(true);
    fx->SetActive(true);
    auto* access = fx->AddComponent<MaterialObject>();
    const int glow = Shader::PropertyToID("_Glow");
    access->SetFloat(glow, 7.0f);
    EXPECT_FALSE(renderer->HasPropertyBlock()); // Until flushed.
    access->Flush();
    // The value went to the block, and the shared material below still holds its 3.
    EXPECT_FLOAT_EQ(BlockVector("_Glow").x, 7.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(glow), 3.0f);

    // From here on renderer and material refer to this second object, whose writes go to a
    // material because instancing is off.
    Ref<GameObject> plain = Painted(false);
    plain->SetActive(true);
    auto* direct = plain->AddComponent<MaterialObject>();
    const int missing = Shader::PropertyToID("_Missing");
    direct->SetFloat(missing, 1.0f);
    // Reading a missing property gives 0 and warns again, which is why the expected log has the
    // same warning twice.
    EXPECT_FLOAT_EQ(direct->GetFloat(missing), 0.0f);
    // Two ways to have nothing to write to: an object without a renderer, and a renderer without a
    // material. Each is reported when the component is added.
    Ref<GameObject> bare = GameObject::Create("bare");
    bare->AddComponent<MaterialObject>();
    Ref<GameObject> empty = GameObject::Create("empty");
    empty->AddComponent<MeshRenderer>();
    empty->AddComponent<MaterialObject>();
    // The list is exact and in call order, so it also shows that the instanced writes above logged
    // nothing.
    EXPECT_THAT(logged,
                ElementsAre(Format("2: [MaterialObject], property({}) is not exist.", missing),
                            Format("2: [MaterialObject], property({}) is not exist.", missing),
                            "0: [MaterialObject.Inits] Renderer Component needed!",
                            "0: [MaterialObject.Inits] Renderer's material is empty!"));

    // While editing the shared material is worked on, once copied for the preview.
    Application::SetIsPlaying(false);
    Ref<GameObject> preview = Painted(false);
    preview->SetActive(true);
    auto* track = preview->AddComponent<TweenMaterial>();
    // Start and end are both 5, so the result doesn't depend on the curve or the time.
    track->ChangeProperty("_Glow", TweenMaterial::PropertyTypes::Float, Vector4(5, 0, 0, 0),
                          Vector4(5, 0, 0, 0));
    track->StepPlay(0.5f);
    EXPECT_NE(renderer->sharedMaterial(), material.Get());
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat(glow), 5.0f);
    // The asset that was assigned keeps its 3, so previewing does not change it for other users.
    EXPECT_FLOAT_EQ(material->GetFloat(glow), 3.0f);
}

TEST_F(MaterialTracksTest, ASpriteTrackWalksTheSheetAndRestoresTheWholeTexture) {
    Ref<GameObject> fx = Painted(false);
    auto* sprite = fx->AddComponent<TweenSprite>();
    sprite->cols = 4;
    sprite->rows = 2;
    sprite->totalFrames = 8;
    sprite->fps = 8;
    sprite->aniCurve = AnimationCurve::Linear(0, 0, 1, 1);
    fx->SetActive(true);
    struct Case {
        float time;
        Vector4 tiling;
    };
    // At 8 frames a second, 0.4 s is 3.2, so frame 3: column 3 of the top row, offset (0.75, 0.5).
    // 0.5 s is frame 4, the first of the lower row. The last case seeks back to 0 to show that no
    // order of times is needed.
    const Case cases[] = {{0.4f, Vector4(0.25f, 0.5f, 0.75f, 0.5f)},
                          {0.5f, Vector4(0.25f, 0.5f, 0.0f, 0.0f)},
                          {0.0f, Vector4(0.25f, 0.5f, 0.0f, 0.5f)}};
    for (const Case& c : cases) {
        sprite->StepPlay(c.time);
        EXPECT_EQ(BlockVector("_MainTex_ST"), c.tiling) << "at " << c.time;
    }
    sprite->Stop();
    EXPECT_EQ(BlockVector("_MainTex_ST"), Vector4(1, 1, 0, 0));

    // Frame 9 wraps to 1, the second column of the top row, so the offset is (0.25, 0.5).
    sprite->randomMode = true;
    sprite->startIdx = 9;
    sprite->StepPlay(0.0f);
    EXPECT_EQ(BlockVector("_MainTex_ST"), Vector4(0.25f, 0.5f, 0.25f, 0.5f)); // Frame 9 % 8.

    // A sheet of no frames is an error for the frame's hook to log, not a crash.
    sprite->totalFrames = 0;
    EXPECT_THROW(sprite->Play(), Error); // A direct call gets the error.
    // Drops what was logged so far, so that logged[0] below comes from the frame.
    logged.clear();
    EXPECT_NO_THROW(Frames(1));
    ASSERT_FALSE(logged.empty());
    EXPECT_THAT(logged[0], HasSubstr("totalFrames is 0"));

    // Destroying the track must also take its block off the renderer, which outlives it.
    Object::DestroyImmediate(sprite);
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(MaterialTracksTest, APropertyBlockTrackWritesVectorsTwiceAndLeavesTheMaterialAlone) {
    Ref<GameObject> fx = Painted(false);
    auto* track = fx->AddComponent<TweenMaterialEX>();
    TweenMaterialEX::TweenMaterialFactors offset;
    offset.propertyName = "_Offset";
    offset.propType = TweenMaterialEX::ShaderPropertyType::Vector4;
    offset.enable = true;
    // Even timing makes half the time half of each component.
    offset.aniCurve = AnimationCurve::Linear(0, 0, 1, 1);
    offset.from.vector4Value = Vector4(0, 0, 0, 0);
    offset.to.vector4Value = Vector4(2, 4, 6, 8);
    // Copied from the first and then switched off, so the two differ in name and enable flag
    // alone.
    TweenMaterialEX::TweenMaterialFactors off = offset;
    off.propertyName = "_Off";
    off.enable = false;
    track->factors = {offset, off};
    fx->SetActive(true); // Applies process 0 when made.
    EXPECT_EQ(BlockVector("_Offset"), Vector4(0, 0, 0, 0));
    track->StepPlay(0.5f);
    EXPECT_EQ(BlockVector("_Offset"), Vector4(1, 2, 3, 4));
    // The same vector is also written under the name with _ST added, the form in which shaders
    // take a texture's scale and offset.
    EXPECT_EQ(BlockVector("_Offset_ST"), Vector4(1, 2, 3, 4));
    // Had the disabled factor been written, this would read (1, 2, 3, 4).
    EXPECT_EQ(BlockVector("_Off"), Vector4(0, 0, 0, 0));
    track->Stop();
    EXPECT_EQ(BlockVector("_Offset"), Vector4(0, 0, 0, 0));
    // The property exists in the block alone; the material never gained it.
    EXPECT_FALSE(material->HasProperty(Shader::PropertyToID("_Offset")));
    Object::DestroyImmediate(track);
    EXPECT_FALSE(renderer->HasPropertyBlock());

    // No renderer here. The object is inactive so that the factor is in place when enabling looks
    // for one, and the track then empties its list.
    Ref<GameObject> bare = GameObject::Create("bare");
    bare->SetActive(false);
    auto* lost = bare->AddComponent<TweenMaterialEX>();
    lost->factors = {offset};
    bare->SetActive(true);
    EXPECT_TRUE(lost->factors.empty()); // Nothing to write to.
}

TEST_F(MaterialTracksTest, AnAtlasTrackCyclesItsSpritesOnTheImage) {
    Ref<GameObject> ui = GameObject::Create("ui");
    ui->SetActive(false);
    auto* image = ui->AddComponent<Image>();
    auto* atlas = ui->AddComponent<TweenAtlas>();
    for (int i = 0; i < 3; ++i) {
        auto frame = Ref<Sprite>(new Sprite());
        frame->name = Format("frame{}", i);
        atlas->SpriteFrames.push_back(frame);
    }
    // Even timing, so the sprites change at equal intervals.
    atlas->aniCurve = AnimationCurve::Linear(0, 0, 1, 1);
    ui->SetActive(true);
    std::vector<std::string> shown;
    // The samples fall in successive intervals of 0.2 s, counted 0 to 5. With three sprites the
    // count wraps, so 0.7 s, interval 3, shows the first again, and the end at 1.0 s shows index 5
    // % 3 = 2.
    for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f}) {
        atlas->StepPlay(t);
        shown.push_back(image->sprite()->name);
    }
    EXPECT_THAT(shown, ElementsAre("frame0", "frame1", "frame2", "frame0", "frame1", "frame2"));
}

} // namespace
} // namespace Vantor::AnimTests
