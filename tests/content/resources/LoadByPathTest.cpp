#include "support/content/ResourceFixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

namespace Vantor::ResourceTests {
namespace {

/// Assets that the game loads one at a time by their own paths: a clip, an override controller
/// over a controller of its folder's bundle, a sound, and a template and a data asset that share
/// their name.
class LoadByPathTest : public PackedContentTest {
protected:
    void WriteFiles(const fs::path& source) override {
        const fs::path game = source / "assets/game";
        WriteText(game / "anim/hero/Wave.anim.json", R"({"$type": "AnimationClip",
            "curves": [{"path": "", "component": "Transform", "property": "localPosition.x",
                        "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}}]})");
        WriteText(game / "animator/base.asset.json", R"({"$type": "AnimatorController",
            "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Temp"}]}]})");
        WriteText(game / "animator/animatoroverridecontrollertemp.overridecontroller.json",
                  R"({"$type": "AnimatorOverrideController",
            "runtimeAnimatorController": {"$asset": "assets/game/animator/base.asset.json"}})");
        WriteText(source / "assets/audios/en/hello.wav", Wav(0.2));
        WriteText(game / "props/crate.template.json",
                  R"({"$type": "GameObject", "name": "crate"})");
        WriteText(game / "props/crate.asset.json", R"({"$type": "AnimationClip"})");
    }
    void SetUp() override {
        PackedContentTest::SetUp();
        Start(packed.package, packed.manifest);
    }

    /// The asset that the path loads, or null.
    Ref<Object> Load(const std::string& path, const TypeInfo& type) {
        Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(path, &type);
        EXPECT_TRUE(RunUntilDone(*op)) << path;
        Ref<Object> asset(op->GetAsset());
        op->GiveBack();
        return asset;
    }
};

TEST_F(LoadByPathTest, EachLoadsByItsPathWithOrWithoutItsEnding) {
    struct Case {
        std::string path;
        const TypeInfo& type;
        std::string name;
    };
    const std::string controller =
        "assets/game/animator/animatoroverridecontrollertemp.overridecontroller";
    const Case cases[] = {
        {"assets/game/anim/hero/wave.anim", TypeOf<AnimationClip>(), "Wave"},
        {"assets/game/anim/hero/wave", TypeOf<AnimationClip>(), "Wave"},
        {controller, TypeOf<AnimatorOverrideController>(), "animatoroverridecontrollertemp"},
        {"assets/audios/en/hello", TypeOf<AudioClip>(), "hello"},
        {"assets/audios/en/hello.wav", TypeOf<AudioClip>(), "hello"},
        {"assets/game/props/crate.template", TypeOf<GameObject>(), "crate"},
        {"assets/game/props/crate.asset", TypeOf<AnimationClip>(), "crate"},
    };
    for (const Case& c : cases) {
        Ref<Object> asset = Load(c.path, c.type);
        ASSERT_TRUE(asset) << c.path;
        EXPECT_TRUE(asset->GetType().IsA(c.type)) << c.path;
        EXPECT_EQ(asset->name, c.name) << c.path;
    }
    for (const char* bundle : {"assets/game/anim/hero/wave.anim", controller.c_str(),
                               "assets/audios/en/hello.wav", "assets/game/animator/base.asset"}) {
        EXPECT_TRUE(packed.bundles.contains(bundle)) << bundle;
    }
    // The override reaches the controller of the other bundle, which loaded with it.
    auto overrides = Load(controller, TypeOf<AnimatorOverrideController>());
    auto* plays = dynamic_cast<AnimatorOverrideController*>(overrides.Get());
    ASSERT_NE(plays, nullptr);
    ASSERT_NE(plays->layout(), nullptr);
    EXPECT_EQ(plays->layout()->layers.at(0).states.size(), 2u);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LoadByPathTest, APathThatSeveralAssetsShareWithoutTheirEndingsLoadsNone) {
    EXPECT_FALSE(Load("assets/game/props/crate", TypeOf<Object>()));
    EXPECT_TRUE(Logged("\"assets/game/props/crate\" names several bundles"));
    EXPECT_FALSE(Load("assets/audios/en/nobody", TypeOf<AudioClip>()));
    EXPECT_FALSE(Load("assets/game/anim/hero/wave", TypeOf<AudioClip>())) << "of another type";
    // What the failures held went back: nothing stays loaded for them.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
}

} // namespace
} // namespace Vantor::ResourceTests
