/*
 * Checks the Lua controls of 2D skeletons, mostly by drawing them and reading pixels back. Calls
 * go to a group controller, which passes grey, fill, mask and fade on to its children's
 * controllers, or straight to the hero's controller, which plays, queues and pauses animations.
 * Look steps a frame before it samples the hero's body, so a picture check also moves time-driven
 * state along. The last two tests swap a renderer's materials and take a skeleton from source
 * files through the packer and out of its bundles.
 */
#include "character/Rig2D.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "character/CharacterTypes.h"
#include "engine/asset/AssetBundle.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "support/character/Skeleton2DFixture.h"
#include "support/gfx/DrawingTest.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

/// Two skeletons under one `Rig2DController`, each with its own `Rig2DAnimationController`,
/// driven from Lua as the game's scripts drive them. "hero" stands in the middle, "pal" far left.
class Rig2DTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCharacterTypes();
        fixture = Skeleton2DFixture::Make();
        cameraObject = GameObject::Create("camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // Half the view is 2 units high, and at 320 by 240 it is 2 * 4 / 3 = 2.6667 wide, the
        // number Look divides by.
        camera->SetOrthographicSize(2.0f);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        cameraObject->transform()->SetPosition({0, 0, -10});
        group = GameObject::Create("group");
        group->AddComponent<SortingGroup>();
        rig = group->AddComponent<Rig2DController>();
        for (const char* name : {"hero", "pal"}) {
            Ref<GameObject> child = GameObject::Create(name);
            child->transform()->SetParent(group->transform(), false);
            auto* skeleton = child->AddComponent<Skeleton2D>();
            // Both skeletons use the fixture's one data object, so a mix set through the hero
            // holds for the pal as well.
            skeleton->SetSkeletonData(fixture.data.Get());
            skeleton->loop = false;
            auto* control = child->AddComponent<Rig2DAnimationController>();
            control->skeletonAnimation = Handle<Skeleton2D>(skeleton);
            controls.push_back(control);
        }
        // The view ends at x -2.67, so the pal is never in the picture; it is checked through its
        // state instead.
        controls[1]->gameObject()->transform()->SetLocalPosition({-10, 0, 0});
        lua.Create();
        lua.SetGlobal("rig", Ref<Rig2DController>(rig));
        lua.SetGlobal("hero", Ref<Rig2DAnimationController>(controls[0]));
    }
    // Lua closes first because its globals hold the rig and the hero. The fixture's own references
    // to the scene and the skeleton data go next, before the base class tears down what they were
    // made with.
    void TearDown() override {
        lua.Close();
        controls.clear();
        group = nullptr;
        cameraObject = nullptr;
        fixture = Skeleton2DFixture();
        DrawingTest::TearDown();
    }
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    /// The hero's body at its middle, low and high, and to the left: "r g b" bytes as 0..9.
    std::string Look() {
        // The frame comes first, so that changes just made from Lua are in the picture.
        Frame();
        // Turns view units into pixels: y 0.75 becomes (0.375 + 1) * 120 = 165. Rounding each
        // channel to 0..9 hides small differences in blending, and full red reads "900".
        auto at = [&](float x, float y) {
            Color c = Pixel(static_cast<int>((x / 2.6667f + 1) * 160),
                            static_cast<int>((y / 2 + 1) * 120));
            return Format("{}{}{}", Mathf::RoundToInt(c.r * 9), Mathf::RoundToInt(c.g * 9),
                          Mathf::RoundToInt(c.b * 9));
        };
        // The order is right low, right high, left low. The high sample shows a fade by height,
        // the left one a mask over half the view.
        return at(0.5f, -0.5f) + " " + at(0.5f, 0.75f) + " " + at(-0.5f, -0.5f);
    }

    Skeleton2DFixture fixture;
    LuaState lua;
    Ref<GameObject> cameraObject;
    Ref<GameObject> group;
    Rig2DController* rig = nullptr;
    std::vector<Rig2DAnimationController*> controls;
};

TEST_F(Rig2DTest, ControllerGreysFillsMasksAndFadesItsChildrenThenDropsItAllOnDisable) {
    VANTOR_NEED_DRAWING();
    const std::string red = "900 900 900";
    EXPECT_EQ(Look(), red);
    // Nothing reaches the children before ChangeChildren and a later update.
    Run("rig:SetGray(1); rig:DoAlpha(0, 0)");
    EXPECT_EQ(Look(), red);
    // The earlier grey is cancelled first, so the grey seen next must come from the call after
    // ChangeChildren.
    Run("rig:CancelGray(); rig:ChangeChildren(); rig:SetGray(1)");
    EXPECT_EQ(rig->children().size(), 2u);
    EXPECT_EQ(Look(), "555 555 555"); // Red greyed: a dark grey.
    Run("rig:SetGray(0.5)");          // A second grey is ignored by the children.
    EXPECT_EQ(Look(), "555 555 555");
    Run("rig:CancelGray(); rig:SetFillPhase(1, 0, 0, 1)");
    // Phase 1 replaces the body's red fully with the fill colour (0, 0, 1).
    EXPECT_EQ(Look(), "009 009 009");
    Run("rig:CancelFill()");
    EXPECT_EQ(Look(), red);

    // A sprite mask over the left half of the view: inside, then outside.
    auto maskTexture = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    maskTexture->SetPixels(std::vector<Color>(256, Color::white));
    maskTexture->Apply();
    // 16 pixels at 16 / 3 pixels a unit make a square 3 units wide. Centred at x -1.5 it covers -3
    // to 0: the left sample at -0.5 is inside, the two at 0.5 are outside.
    Ref<Sprite> sprite =
        Sprite::Create(maskTexture.Get(), Rect(0, 0, 16, 16), {0.5f, 0.5f}, 16 / 3.0f);
    Ref<GameObject> mask = GameObject::Create("mask");
    mask->AddComponent<SpriteMask>()->SetSprite(sprite.Get());
    mask->transform()->SetPosition({-1.5f, 0, 0});
    Run("rig:SetMask()");
    EXPECT_EQ(Look(), "000 000 900");
    SavePicture("rig2d-inside-mask");
    Run("rig:SetReverseMask()");
    EXPECT_EQ(Look(), "900 900 000");
    Run("rig:CancelMask()");
    EXPECT_EQ(Look(), red);

    // Fading by height: opaque below y 0, gone by y 0.5.
    Run("rig:SetAlphaChangeData(1, 0, 0.5)");
    // The two samples at y -0.5 lie below the start and stay opaque; the one at 0.75 is above 0.5
    // and gone.
    EXPECT_EQ(Look(), "900 000 900");
    SavePicture("rig2d-height-alpha");
    EXPECT_TRUE(controls[0]->overrideMaterial());
    // startY and stepY both 0 close it on every child.
    Run("rig:SetAlphaChangeData(1, 0, 0)");
    EXPECT_EQ(Look(), red);
    EXPECT_FALSE(controls[0]->overrideMaterial());
    EXPECT_FALSE(controls[1]->overrideMaterial());

    // DoAlpha: at once, then over a second.
    Run("rig:DoAlpha(0, 0)");
    EXPECT_EQ(Look(), "000 000 000");
    Run("rig:DoAlpha(1, 1)");
    Frame(); // The tween reads its start value as it begins.
    m_Clock.Advance(0.5);
    std::string half = Look();
    // Halfway, the picture only has to differ from both ends, so the test doesn't depend on the
    // exact curve of the fade.
    EXPECT_NE(half, "000 000 000");
    EXPECT_NE(half, red);
    // 0.5 + 0.6 = 1.1 seconds, past the end of the one-second fade.
    m_Clock.Advance(0.6);
    Frame();
    EXPECT_EQ(Look(), red);

    // Disabling the controller drops grey, fill and mask but keeps the height alpha for later.
    Run("rig:SetGray(1); rig:SetFillPhase(0.5, 0, 0, 1); rig:SetMask(); "
        "rig:SetAlphaChangeData(1, 0, 0.5)");
    // While the controller is disabled the height fade isn't applied either, hence plain red. Its
    // setting survives in alphaChangeOpen, and enabling brings the fade back without a new call
    // from Lua.
    rig->SetEnabled(false);
    EXPECT_EQ(Look(), red);
    for (Rig2DAnimationController* control : controls) {
        EXPECT_FALSE(control->isGray());
        EXPECT_FALSE(control->isFilled());
        EXPECT_EQ(control->maskMark(), Rig2DMaskMarks::None);
    }
    EXPECT_TRUE(rig->alphaChangeOpen());
    rig->SetEnabled(true);
    EXPECT_EQ(Look(), "900 000 900");
}

TEST_F(Rig2DTest, AnimationControllerPlaysQueuesPausesAndMixesFromLua) {
    // This refers to the component itself, so it doesn't depend on the controller's handle, which
    // is emptied at the end.
    Skeleton2D& skeleton = *controls[0]->skeletonAnimation;
    Run("hero:PlayAnimation('raise', 0)");
    EXPECT_EQ(Run("return hero:GetCurrentAnimationName()"), "raise");
    skeleton.Update(0.5f);
    EXPECT_NEAR(skeleton.GetBonePosition("arm").y, 1.4f, 1e-4f);
    // The same name again: a new start time seeks, the same one only resets the speed.
    Run("hero:SetRig2DSpeed(2); hero:PlayAnimation('raise', 0.25)");
    // The new pose is there without another Update, so PlayAnimation applies the seek itself. The
    // readings, 1.4 at 0.5 and 1.2 at 0.25, fit an arm rising 0.8 a second from y 1.
    EXPECT_NEAR(skeleton.GetBonePosition("arm").y, 1.2f, 1e-4f);
    EXPECT_EQ(skeleton.timeScale, 1.0f);
    Run("hero:SetRig2DSpeed(3); hero:PlayAnimation('raise', 0.25)");
    EXPECT_EQ(Run("return hero:GetCurrentAnimationElapsedTime()"), "0.25");
    EXPECT_EQ(skeleton.timeScale, 1.0f);

    // One name: set without looping, nothing queued.
    Run("hero:PlayAnimations({'turn'})");
    Skeleton2DTrackEntry* turn = skeleton.state()->GetCurrent(0);
    EXPECT_EQ(turn->animationName(), "turn");
    EXPECT_FALSE(turn->loop);
    // Five seconds run past the end of the animation; with no loop and nothing queued, it stays
    // the current one.
    skeleton.Update(5.0f);
    EXPECT_EQ(skeleton.AnimationName(), "turn");
    // Several: each after the one before, only the last looping.
    Run("hero:PlayAnimations({'raise', 'turn', 'idle'})");
    // Time is counted from the start of the list: after 1.5 seconds raise has given way to turn,
    // and after 2.5 turn has given way to idle.
    skeleton.Update(1.5f);
    EXPECT_EQ(skeleton.AnimationName(), "turn");
    skeleton.Update(1.0f);
    EXPECT_EQ(skeleton.AnimationName(), "idle");
    EXPECT_TRUE(skeleton.state()->GetCurrent(0)->loop);
    EXPECT_THAT([&] { Run("hero:PlayAnimations({})"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("at least one")));

    // Pausing on another animation switches to it and rests it at the stop time.
    Run("hero:PauseAnimation('turn', 0.5)");
    EXPECT_EQ(Run("return hero:GetCurrentAnimationName()"), "turn");
    EXPECT_EQ(Run("return hero:GetCurrentAnimationElapsedTime()"), "0.5");
    EXPECT_EQ(skeleton.timeScale, 0.0f);
    // A whole second passes on the clock, yet the arm keeps its pose from 0.5, because the time
    // scale is 0.
    m_Clock.Advance(1.0);
    Frame();
    EXPECT_NEAR(skeleton.GetBoneRotation("arm"), 45.0f, 1e-3f);

    // A mix set from Lua lands in the skeleton data.
    Run("hero:SetMix('turn', 'raise', 0.4)");
    EXPECT_EQ(fixture.data->GetMix("turn", "raise"), 0.4f);
    // A name that the skeleton data doesn't have is an error, and the message quotes it.
    EXPECT_THAT([&] { Run("hero:SetMix('turn', 'fly', 1)"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("\"fly\"")));
    // A mask cancelled without a mark, and the no-op members, change nothing.
    Run("hero:CancelMask(); hero:SetMatStencil(1); rig:OnChangeLayer()");
    EXPECT_EQ(skeleton.maskInteraction(), SpriteMaskInteraction::None);
    // Layers: changed, then back to the one it had when enabled.
    Run("hero:ChangeLayer(5)");
    EXPECT_EQ(controls[0]->gameObject()->layer(), 5);
    Run("hero:RevertLayer()");
    EXPECT_EQ(controls[0]->gameObject()->layer(), 0);
    // A controller without a skeleton names what it misses.
    controls[0]->skeletonAnimation = Handle<Skeleton2D>();
    EXPECT_THAT([&] { Run("hero:PlayAnimation('idle', 0)"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("no skeletonAnimation")));
}

TEST_F(Rig2DTest, RendererMaterialControllerSwapsAndRestoresMaterials) {
    Skeleton2D& skeleton = *controls[0]->skeletonAnimation;
    auto* renderer = skeleton.gameObject()->GetComponent<MeshRenderer>();
    lua.SetGlobal("renderer", Ref<MeshRenderer>(renderer));
    auto other = MakeRef<Material>(fixture.skeletonShader.Get());
    lua.SetGlobal("other", other);
    Run("swap = Rig2DRendererMaterialController(); swap:Init(renderer)");
    Run("swap:SetMaterials({other, other})"); // Not as long as the base materials: nothing.
    // The skeleton has one base material, so a list of two is refused whole and not cut down to
    // fit.
    EXPECT_EQ(skeleton.materialOverrideCount(), 0);
    Run("swap:SetMaterials({other}); swap:SetFloat('_FillPhase', 0.5)");
    // The skeleton keeps the override and hands it to the renderer as the mesh is rebuilt, so a
    // rebuild comes before each look at sharedMaterial.
    skeleton.RefreshMesh();
    EXPECT_EQ(renderer->sharedMaterial(), other.Get());
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // The value travels in the renderer's property block, and FillValueID is the id of the same
    // "_FillPhase" that Lua set by name.
    EXPECT_EQ(block.GetFloat(Rig2DAnimationController::FillValueID()), 0.5f);
    Run("swap:Restore()");
    skeleton.RefreshMesh();
    EXPECT_EQ(renderer->sharedMaterial(), fixture.atlas->primaryMaterial());
}

TEST_F(Rig2DTest, PackedSkeletonLoadsFromItsBundleAndPlays) {
    VANTOR_NEED_DRAWING();
    namespace fs = std::filesystem;
    fs::path root = fs::path(std::getenv("VANTOR_TEST_DIR")) / "packed-rig";
    // Writes one file below the source folder, making its directories. Binary mode keeps the PNG
    // bytes from being changed by line-ending translation.
    auto write = [&](const std::string& path, std::string_view bytes) {
        fs::create_directories((root / "source" / path).parent_path());
        std::ofstream(root / "source" / path, std::ios::binary) << bytes;
    };
    Bytes png = fixture.texture->EncodeToPNG();
    write("assets/game/rig/atlas.png",
          std::string_view(reinterpret_cast<const char*>(png.data.data()), png.data.size()));
    write("assets/game/rig/skeleton.mat.json",
          R"({"$type": "Material", "shaderName": "Rig2D/Skeleton"})");
    // The fixture's texts name their files under "rig/", while the packed sources lie under
    // "assets/game/rig/", so the paths inside the texts have to follow.
    auto replaced = [](std::string text, std::string_view from, std::string_view to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, from.size(), to);
            // Skipping the inserted text is what lets the loop end: "assets/game/rig/" itself
            // contains "rig/" and would be found again and again.
            at += to.size();
        }
        return text;
    };
    write("assets/game/rig/hero.atlas2d.json",
          replaced(Skeleton2DFixture::kAtlas, "rig/", "assets/game/rig/"));
    write("assets/game/rig/hero.skel2d.json",
          replaced(Skeleton2DFixture::kSkeleton, "rig/", "assets/game/rig/"));
    // A template as designers set it up: the skeleton, its controller and the group's.
    write("assets/game/rig/hero.template.json", R"({"$type": "GameObject", "name": "Hero",
 "components": [{"$type": "Transform"}, {"$type": "SortingGroup"}, {"$type": "Rig2DController"}],
 "children": [{"$type": "GameObject", "name": "Body", "components": [
   {"$type": "Transform"},
   {"$id": 1, "$type": "Skeleton2D", "skeletonData": {"$asset": "assets/game/rig/hero.skel2d.json"},
    "loop": false, "AnimationName": "raise", "timeScale": 0.5, "color": [1, 1, 1, 1],
    "maskInteraction": "VisibleInsideMask"},
   {"$type": "Rig2DAnimationController", "skeletonAnimation": {"$ref": 1},
    "hasExtraNake": true, "extraNake": "coat"}]}]})");
    PackOptions options;
    options.source = root / "source";
    options.output = root / "out";
    Packer(options).Run();
    fs::path bundleFile;
    fs::path templateFile; // Templates travel in bundles of their own.
    // The full names of the packed files aren't known here, so they are recognised by how they
    // begin and, for the template, how they end.
    for (const auto& entry : fs::recursive_directory_iterator(root / "out" / "server")) {
        std::string file = entry.path().filename().string();
        if (file.starts_with("rig_")) {
            bundleFile = entry.path();
        } else if (file.starts_with("hero_") && file.ends_with(".template")) {
            templateFile = entry.path();
        }
    }
    ASSERT_FALSE(templateFile.empty());
    ASSERT_FALSE(bundleFile.empty());
    Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(bundleFile.string());
    ASSERT_TRUE(bundle);
    Ref<Object> loaded = bundle->LoadAsset("hero.skel2d.json", &TypeOf<Skeleton2DData>());
    auto* data = dynamic_cast<Skeleton2DData*>(loaded.Get());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetAnimationNames(), (std::vector<std::string>{"idle", "raise", "turn"}));

    Ref<AssetBundle> templates = AssetBundle::LoadFromFile(templateFile.string());
    ASSERT_TRUE(templates);
    Ref<Object> templateObject =
        templates->LoadAsset("assets/game/rig/hero.template.json", &TypeOf<GameObject>());
    auto* heroTemplate = dynamic_cast<GameObject*>(templateObject.Get());
    ASSERT_TRUE(heroTemplate);
    auto* stored =
        static_cast<Skeleton2D*>(heroTemplate->GetComponentInChildren(TypeOf<Skeleton2D>(), true));
    ASSERT_TRUE(stored);
    // The same pointer, not an equal copy: the template's "$asset" link leads to the object
    // already loaded from the other bundle.
    EXPECT_EQ(stored->skeletonData(), data);
    EXPECT_EQ(stored->AnimationName(), "raise");
    EXPECT_FALSE(stored->loop);
    EXPECT_EQ(stored->timeScale, 0.5f);
    EXPECT_EQ(stored->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    auto* storedControl = static_cast<Rig2DAnimationController*>(
        heroTemplate->GetComponentInChildren(TypeOf<Rig2DAnimationController>(), true));
    ASSERT_TRUE(storedControl);
    // The template's "$ref": 1 leads to the loaded skeleton component that carries "$id": 1.
    EXPECT_EQ(storedControl->skeletonAnimation.TryGet(), stored);
    EXPECT_EQ(storedControl->extraNake, "coat");
    EXPECT_TRUE(storedControl->hasExtraNake);

    Skeleton2D& skeleton = *controls[0]->skeletonAnimation;
    // The packed data goes to the fixture's hero in the scene, so the drawing checks run on a live
    // object and not on the stored template.
    skeleton.SetSkeletonData(data);
    // Pausing at 1 holds the arm in one pose, so the picture doesn't depend on how much time a
    // frame takes.
    Run("hero:PlayAnimation('raise', 0); hero:PauseAnimation('raise', 1)");
    EXPECT_EQ(Look(), "900 900 900");
    // Samples the point (1.5, 1.5), near pixel (250, 210), and asks for white, which tells the arm
    // from the red body and the black background. It steps no frame of its own and reads the one
    // that Look drew.
    auto arm = [&] {
        Color c = Pixel(static_cast<int>((1.5f / 2.6667f + 1) * 160),
                        static_cast<int>((1.5f / 2 + 1) * 120));
        return c.r > 0.5f && c.g > 0.5f && c.b > 0.5f;
    };
    EXPECT_TRUE(arm()); // The arm raised, from the packed picture.
    SavePicture("rig2d-packed");
    // Users go before what they use: the scene's skeleton drops the packed data and the template
    // is destroyed before their bundles are unloaded.
    skeleton.SetSkeletonData(nullptr);
    Object::DestroyImmediate(heroTemplate);
    templates->Unload(true);
    bundle->Unload(true);
}

} // namespace
} // namespace Vantor
