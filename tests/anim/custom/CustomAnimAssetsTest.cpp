/*
 * Checks the data side of custom animations: how entries get identifiers, how their curves are
 * read, how an asset loads from JSON and yields timing records, and how effect paths are formed.
 * The entries and assets are made directly or from text, and no clip is played. Some tests set
 * static members, the identifier counter and the low-effect switch, which outlive a single test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/CustomAnimAssets.h"
#include "anim/custom/EffectAction.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"

namespace Vantor::CustomAnim {
namespace {

class CustomAnimAssetsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(CustomAnimAssetsTest, IdentifiersCarryTheDateTimeAndACounterThatWraps) {
    const DateTime at(2024, 4, 3, 9, 5, 7);
    // The counter is raised before it is used, so starting from 1 the first identifier ends in
    // 0002.
    AnimBase::idCnt = 1;
    // Two digits each for year, month, day, hour, minute and second give 240403090507. Minute and
    // second then repeat without padding, 5 and 7 as 57, and the four-digit counter closes it.
    EXPECT_EQ(AnimBase::GenrateUid(at), "240403090507570002");
    EXPECT_EQ(AnimBase::GenrateUid(at), "240403090507570003");
    AnimBase::idCnt = 9998;
    EXPECT_EQ(AnimBase::GenrateUid(at), "240403090507579999");
    // After 9999 the counter goes on at 0001, so 0000 is skipped.
    EXPECT_EQ(AnimBase::GenrateUid(at), "240403090507570001");
    // Two-digit minutes and seconds repeat in full.
    EXPECT_EQ(AnimBase::GenrateUid(DateTime(2031, 12, 30, 23, 45, 59)).substr(0, 16),
              "3112302345594559");
    // Every entry made gets a fresh one.
    auto a = MakeRef<AnimCurve>();
    auto b = MakeRef<AnimCurve>();
    // Two entries made within the same second share the date part, so it is the counter that tells
    // them apart.
    EXPECT_NE(a->uid, b->uid);
}

TEST_F(CustomAnimAssetsTest, CurvesAreReadUpToTheirLastKey) {
    AnimCurve entry;
    float value = -1.0f;
    EXPECT_FALSE(entry.TryGetValue(0.5f, value)); // No curve.
    entry.curve = AnimationCurve();
    EXPECT_FALSE(entry.TryGetValue(0.5f, value)); // No keys.
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(AnimCurve::GetMaxTime(entry.curve), 0.0f);

    entry.curve = AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1.25f, 3)});
    EXPECT_FLOAT_EQ(AnimCurve::GetMaxTime(entry.curve), 1.25f);
    entry.curve = AnimationCurve::Linear(0, 0, 4, 8);
    entry.maxTime = 2.0f;
    ASSERT_TRUE(entry.TryGetValue(5.0f, value));
    // The line rises from 0 to 8 over 4 seconds, so time 5 held at 2 reads 4, where the last key
    // would give 8.
    EXPECT_FLOAT_EQ(value, entry.curve->Evaluate(2.0f)); // Clamped to maxTime, not the last key.
    entry.SetMaxTime();
    EXPECT_FLOAT_EQ(entry.maxTime, 4.0f);

    AnimBool flag;
    flag.flag = true;
    bool got = false;
    // A flag entry has no curve, so it gives its value at any time, even a negative one.
    EXPECT_TRUE(flag.TryGetValue(-100.0f, got));
    EXPECT_TRUE(got);
}

TEST_F(CustomAnimAssetsTest, AnAssetLoadsFromJsonAndIsLookedUpByUid) {
    Ref<AnimAsset> asset = ObjectJson::Load<AnimAsset>(R"({"$type": "AnimAsset", "curves": [
        {"type": "PositionX", "name": "icon", "uid": "a1",
         "defaultActTime": 2, "defaultDelayTime": 0.5, "maxTime": 1, "relativeAnim": true,
         "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
        {"$type": "AnimCurve", "uid": "a2", "defaultActTime": 1}]})",
                                                       "pop.asset.json");
    // Stops the test here if the count is wrong, because curves[1] is indexed below. The first
    // entry names no type in the JSON and still loads as a curve entry.
    ASSERT_EQ(asset->curves.size(), 2u);
    EXPECT_EQ(asset->GetAnimByUid("a1")->name, "icon");
    EXPECT_EQ(asset->GetAnimByUid("a1")->type, AnimType::PositionX);
    EXPECT_TRUE(asset->GetAnimByUid("a1")->relativeAnim);
    EXPECT_EQ(asset->GetAnimByUid("nothing"), nullptr);
    EXPECT_EQ(asset->GetAllAnims().size(), 2u);
    EXPECT_FALSE(asset->ContainsAlphaAnim());
    asset->curves[1]->type = AnimType::Alpha;
    EXPECT_TRUE(asset->ContainsAlphaAnim());

    AssetInfo record;
    record.InitAnimInfos();
    EXPECT_TRUE(record.animInfos.empty()); // No asset.
    record.asset = asset;
    record.timeScale = 2.0f;
    // The time scale multiplies both times: 2 * 2 = 4 for the action and 0.5 * 2 = 1 for the
    // delay, 5 in total.
    record.InitAnimInfos();
    ASSERT_EQ(record.animInfos.size(), 2u);
    EXPECT_EQ(record.animInfos[0].animUid, "a1");
    EXPECT_FLOAT_EQ(record.animInfos[0].actionTime, 4.0f);
    EXPECT_FLOAT_EQ(record.animInfos[0].delayTime, 1.0f);
    EXPECT_FLOAT_EQ(record.animInfos[0].totalTime(), 5.0f);

    asset->Clear();
    EXPECT_FALSE(asset->ContainsAlphaAnim());
}

TEST_F(CustomAnimAssetsTest, AuthoringRecordsKeepTheirRules) {
    EXPECT_FALSE(ExportCfg(AnimType::Alpha, false, true).defaultSubFirstFrame);
    EXPECT_TRUE(ExportCfg(AnimType::Alpha).defaultSubFirstFrame);
    // The attribute is given a qualified name but matches the short one. The comparison is
    // case-sensitive and needs the whole name, so the ending Curve alone fails.
    AnimInfoTypeAttribute attribute("CustomAnim.AnimCurve");
    EXPECT_TRUE(attribute.IsValidType("AnimCurve"));
    EXPECT_FALSE(attribute.IsValidType("animcurve"));
    EXPECT_FALSE(attribute.IsValidType("Curve"));

    // Effect paths are lower-cased, and the low-detail variant sits beside them.
    EXPECT_EQ(EffectAction::LoadPath("Assets/Game/UI/Fx/Star.prefab"),
              "assets/game/ui/fx/star.prefab");
    // With the switch on, an exportseparate folder is inserted before the file name and _l before
    // the extension; backslashes become slashes.
    EffectAction::loadLowEffect = true;
    EXPECT_EQ(EffectAction::LoadPath("Assets\\Game\\UI\\Fx\\Star.prefab"),
              "assets/game/ui/fx/exportseparate/star_l.prefab");
    // The switch is static, so it is turned off again for whatever runs next. The check above is
    // an EXPECT, so this line is reached even when it fails.
    EffectAction::loadLowEffect = false;
}

} // namespace
} // namespace Vantor::CustomAnim
