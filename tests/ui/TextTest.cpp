/*
 * Tests UIText itself: where its text comes from (a string key, a stored text or a script), the
 * change callback, fitting of rectangles, grey and outline materials, and the tracker that lays
 * texts out again after a font rebuild. String tests go through LoadStrings, which mounts a small
 * bundle and steps frames until the table has arrived. The moment of a call matters in many of
 * these tests: a key set, a template read or a script text assigned before the object wakes gives
 * another result than one after.
 */
#include "UITest.h"

#include "engine/gfx/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/text/Font.h"
#include "ui/DynamicFontTextureRebuildTracker.h"
#include "ui/UIMaterials.h"
#include "ui/UIText.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
    }

    /// The string table, loaded from content as the game does.
    void LoadStrings() {
        // Mounts two bundles, the string table and one outline material, so the material test can
        // use the same helper.
        Mount({{std::string(Strings::ASSET_PATH),
                {{std::string(Strings::ASSET_PATH), "Strings",
                  Text(R"({"$type": "Strings", "Keys": ["ui_ok", "ui_long"],
                           "Values": ["OK", "A much longer label"]})")}}},
               {"ui/mat/outline.mat.json",
                {{"ui/mat/outline.mat.json", "Material",
                  Text(R"({"$type": "Material", "shaderName": "UI/Default"})")}}}});
        // The source-text map lives in the Lua bundles, which these tests do without.
        Strings::sourceMapReader = [](std::string_view) { return std::optional<std::string>(); };
        // Reload reports through a callback, and the table arrives only while frames are stepped.
        bool loaded = false;
        Strings::Reload([&] { loaded = true; });
        ASSERT_TRUE(FramesUntil([&] { return loaded; }));
        ASSERT_NE(Strings::Instance(), nullptr);
    }

    UIText* NewText(bool active = true) {
        Ref<GameObject> object = Element("Label", canvas->transform());
        // Set before the component is added, so an inactive label does not wake until the test
        // turns it on.
        object->SetActive(active);
        auto* text = object->AddComponent<UIText>();
        text->SetFont(Font::GetDefault());
        return text;
    }

    Canvas* canvas = nullptr;
};

TEST_F(TextTest, AKeyShowsItsTextUnlessAScriptTextCameFirst) {
    LoadStrings();
    // Starts inactive so that the key is already in place when the text first wakes.
    UIText* keyed = NewText(false);
    keyed->SetTextKey("ui_ok");
    keyed->gameObject()->SetActive(true);
    EXPECT_EQ(keyed->text(), "OK");
    keyed->SetTextKey("ui_missing");
    EXPECT_EQ(keyed->text(), "ui_missing") << "no entry: the key shows";

    UIText* scripted = NewText();
    scripted->SetText("from a script");
    scripted->UpdateTextKey(false);
    EXPECT_EQ(scripted->text(), "from a script") << "no key: nothing changes";
    // A key set later still replaces the script's text; only the update without a key left it
    // alone.
    scripted->SetTextKey("ui_long");
    EXPECT_EQ(scripted->text(), "A much longer label");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TextTest, AStoredKeyIsLookedUpWhenTheTextIsCreatedNotWhenItIsRead) {
    // Read before LoadStrings on purpose: a lookup at this point would find no table. The instance
    // made after the table exists is the one that must show "OK".
    Ref<GameObject> label = ObjectJson::Load<GameObject>(
        R"({"$type": "GameObject", "name": "Label", "layer": 5, "components": [
            {"$type": "RectTransform"}, {"$type": "UIText", "TextKey": "ui_ok"}]})",
        "label.template.json");
    EXPECT_THAT(errors, IsEmpty()) << "reading the template asks no string table";
    LoadStrings();
    Ref<GameObject> shown = Instantiate(label);
    shown->transform()->SetParent(canvas->transform(), false);
    EXPECT_EQ(shown->GetComponent<UIText>()->text(), "OK");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TextTest, AScriptTextOnAnInactiveTemplateWinsOverTheKeyWhenItWakes) {
    LoadStrings();
    // A list template: hidden under the canvas, with a stored source text beside its key.
    Ref<GameObject> item = ObjectJson::Load<GameObject>(
        R"({"$type": "GameObject", "name": "Item", "active": false, "components": [
            {"$type": "RectTransform"}, {"$type": "UIText", "TextKey": "ui_ok", "text": "Source"}]})",
        "item.template.json");
    item->transform()->SetParent(canvas->transform(), false);
    // Copied before the script runs, so the copy carries only the stored "Source" and no assigned
    // text.
    Ref<GameObject> copy = Instantiate(item);
    copy->transform()->SetParent(canvas->transform(), false);

    LuaState lua;
    lua.Create();
    lua.SetGlobal("label", item->GetComponent<UIText>());
    // The assignment reaches the text while its object is still inactive, and it has to survive
    // the wake-up that would otherwise put the key's text in.
    lua.Run("label.text = 'Set by a script'", "=test");
    item->SetActive(true);
    EXPECT_EQ(item->GetComponent<UIText>()->text(), "Set by a script");
    // A stored text, in the template or in a copy of it, is no assigned text: the key shows.
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<UIText>()->text(), "OK");
    EXPECT_THAT(errors, IsEmpty());
    lua.Close();
}

TEST_F(TextTest, TheChangeCallbackHearsEachNewTextAndIsDroppedWhenItThrows) {
    UIText* text = NewText();
    std::vector<std::string> heard;
    // Of the five calls only two are heard. The first "" changes nothing, the second "a" is a
    // repeat, and going back to "" does change the text but is not reported.
    text->TextChangeCallback = [&](std::string value) { heard.push_back(value); };
    text->SetText("");
    text->SetText("a");
    text->SetText("a");
    text->SetText("");
    text->SetText("b");
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    // The exception must not come out of SetText. The new text stays, the callback is cleared and
    // no error is logged.
    text->TextChangeCallback = [](std::string) { throw Error("Test", "listener broke"); };
    text->SetText("c");
    EXPECT_EQ(text->text(), "c") << "the change stands";
    EXPECT_FALSE(text->TextChangeCallback);
    EXPECT_THAT(errors, IsEmpty()) << "dropped without a word";
}

TEST_F(TextTest, FittingSizesTheRectanglesToTheTextWithinTheClamps) {
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "no system font";
    }
    UIText* text = NewText();
    text->SetFontSize(20);
    RectTransform* rect = RectOf(text->gameObject());
    rect->SetSizeDelta({50, 30});
    Ref<GameObject> background = Element("Background", canvas->transform());
    // A second rectangle that follows the fitted one, larger by m_OffSize: 10 wider and 6 higher.
    text->m_PreferRect = RectOf(background.Get());
    text->m_OffSize = {10, 6};
    text->m_PreferredHorizontal = true;
    text->m_PreferredVertical = true;
    text->m_MinSize = {40, 0};
    text->m_MaxSize = {300, 500};

    text->SetText("Hello there, world");
    // The fitted size is the preferred size plus 2 in each direction. A width above 60 shows that
    // this text is clear of the minimum of 40, so the clamp plays no part in the checks below.
    float width = text->preferredWidth() + 2.0f;
    EXPECT_GT(width, 60.0f);
    EXPECT_NEAR(rect->rect().width, width, 0.01f);
    EXPECT_NEAR(rect->rect().height, text->preferredHeight() + 2.0f, 0.01f);
    EXPECT_NEAR(RectOf(background.Get())->rect().width, width + 10.0f, 0.01f);
    EXPECT_NEAR(RectOf(background.Get())->rect().height, rect->rect().height + 6.0f, 0.01f);

    text->SetText("a");
    EXPECT_FLOAT_EQ(rect->rect().width, 40.0f) << "clamped to the minimum";
    text->m_MaxSize = {100, 500};
    // Sixty wide letters on one line would far exceed 100. The width is clamped first and the
    // height then measured at that width, which is why it grows.
    text->SetText(std::string(60, 'w'));
    EXPECT_FLOAT_EQ(rect->rect().width, 100.0f) << "clamped to the maximum";
    EXPECT_GT(rect->rect().height, 40.0f) << "measured at the clamped width, so it wraps";

    // Sizes the rectangle for the given string and not for the sixty letters the text still holds,
    // so the width drops below 60.
    text->SetPreferredWidth("ww");
    EXPECT_LT(rect->rect().width, 60.0f);
}

TEST_F(TextTest, GreyReplacesEveryVertexColourAndOutlineMaterialsAreShared) {
    LoadStrings();
    UIText* a = NewText();
    UIText* b = NewText();
    a->SetText("grey");
    // The alpha of 0.3 makes the check tell: if grey kept the text's own alpha, the vertex colours
    // would differ from grayColor.
    a->SetColor(Color(1, 0, 0, 0.3f));
    a->SetGray(true);
    a->UpdateGeometryNow();
    // Without a font there are no glyphs and so no vertices to look at, but the material checks
    // below still run.
    if (Font::GetDefault()) {
        ASSERT_FALSE(a->MeshVertices().empty());
        for (const UIVertex& v : a->MeshVertices()) {
            EXPECT_EQ(v.color, Color32(a->grayColor)) << "alpha too";
        }
    }
    EXPECT_EQ(a->material(), UITextBase::linearMaterial());
    ASSERT_NE(UITextBase::linearMaterial(), nullptr);
    EXPECT_NE(UITextBase::linearMaterial(), UIMaterials::Get(UIMaterials::kDefaultLinear))
        << "texts draw with their own copy";

    a->SetOutlineMaterial(1, "ui/mat/outline.mat.json");
    // The first use of a type has to load its material, so the text keeps the linear one for some
    // frames.
    ASSERT_TRUE(FramesUntil([&] { return a->material() != UITextBase::linearMaterial(); }));
    Material* outline = a->material();
    // Type 1 is stored by now, so the second text gets the same material object without a frame in
    // between.
    b->SetOutlineMaterial(1, "ui/mat/outline.mat.json");
    EXPECT_EQ(b->material(), outline) << "the second text takes it at once";

    UIText* c = NewText();
    c->SetOutlineMaterial(0, "ui/mat/outline.mat.json");
    // A fixed number of frames, as there is no change of material to wait for: type 0 is loaded
    // and stored but must not show.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_TRUE(UITextBase::OutlineMaterials().contains(0));
    EXPECT_EQ(c->material(), UITextBase::linearMaterial()) << "type 0 is never applied";

    // Nothing is mounted at this path and type 2 has not been loaded before, so the load runs and
    // fails, and the text's outline type goes back to 0.
    c->SetOutlineMaterial(2, "ui/mat/none.mat.json");
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(c->loadOutlineType(), 0);
    EXPECT_TRUE(Logged("[UIText] Async load outline material failed: ui/mat/none.mat.json"));
}

TEST_F(TextTest, OneRebuildTrackerLaysOutTheTextsOfARebuiltFont) {
    Ref<GameObject> first = GameObject::Create("Tracker");
    auto* tracker = first->AddComponent<DynamicFontTextureRebuildTracker>();
    Ref<GameObject> second = GameObject::Create("Another");
    second->AddComponent<DynamicFontTextureRebuildTracker>();
    // The second tracker is given a frame to report itself and destroy its object; the first stays
    // the instance.
    Frame();
    EXPECT_TRUE(Logged("There is only one DynamicFontTextureRebuildTracker instance allowed!"));
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(DynamicFontTextureRebuildTracker::Instance(), tracker);

    Font* font = Font::GetDefault();
    if (!font) {
        GTEST_SKIP() << "no system font";
    }
    UIText* text = NewText();
    text->SetText("rebuild");
    Frame();
    uint32_t before = text->GeometryVersion();
    // The signal comes twice for the same font but must leave a single marked node. The texts are
    // laid out in the next frame and not inside the signal.
    Font::textureRebuilt(font);
    Font::textureRebuilt(font);
    ASSERT_EQ(tracker->Nodes().size(), 1u);
    EXPECT_TRUE(tracker->Nodes()[0].m_FontTextureRebuilt);
    Frame();
    // Laying the texts out again may grow the atlas once more, which marks the font again, so
    // the flag is not looked at here.
    EXPECT_GT(text->GeometryVersion(), before);
    // Destroying the tracker at once must also clear the static instance, which would otherwise
    // point to a dead object.
    Object::DestroyImmediate(first.Get());
    EXPECT_EQ(DynamicFontTextureRebuildTracker::Instance(), nullptr);
}

} // namespace
} // namespace Vantor
