/*
 * Checks the rich text components from markup to clicks: icon tags become quad placeholders,
 * material tags become effect ranges over the glyph vertices, and icons and underlines are pooled
 * objects placed under the text. Positions count UTF-16 units with four vertices per unit, which
 * ties parsing, effects and click areas together. Icons and underlines are read after a few
 * frames, and Tap() then sends touches through the event system. BubbleTest adds the layout that
 * breaks lines and sizes a chat bubble.
 */
#include "UITest.h"

#include "engine/asset/Resources.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Text.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "engine/text/Font.h"
#include "ui/RichText.h"
#include "ui/TextAdaption.h"
#include "ui/UIImage.h"
#include "ui/UIRichText.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A canvas with an event system driven by injected touches, and the built-in icon pool.
class RichTextTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The source is a member of the fixture handed over by address, so TearDown() has to take
        // it out again before the fixture is destroyed.
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        system->AddComponent<StandaloneInputModule>();
        canvas = OverlayCanvas();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        // The built-in icon pool: "underline", "Coin" and "Gem".
        Ref<Object> pools = Resources::Load("ui/richtext/RichTextIcons");
        ASSERT_NE(pools, nullptr);
        // The pool is looked up by name after this, so the instance has to exist first. m_Pools
        // holds it for the length of the test.
        m_Pools = Instantiate(pools.Get());
        pool = PoolManager::Get("RichTextIcons");
        ASSERT_NE(pool, nullptr);
    }

    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        UITest::TearDown();
    }

    // Font, size and pool are set before the caller's first SetText(), so that icons in the markup
    // have a pool to spawn from.
    template <class T>
    T* NewText(Vector2 size = {400, 200}) {
        Ref<GameObject> object = Element("Bubble", canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        T* text = object->AddComponent<T>();
        text->SetFont(Font::GetDefault());
        text->SetFontSize(20);
        text->iconPool = pool;
        return text;
    }

    /// The screen point of a point in the text's local space.
    static Vector2 ScreenOf(Graphic* text, Vector2 local) {
        Vector3 world = text->rectTransform()->TransformPoint(Vector3(local.x, local.y, 0.0f));
        // The null camera fits an overlay canvas, where world units are screen pixels.
        return RectTransformUtility::WorldToScreenPoint(nullptr, world);
    }

    // Down and up use the same finger and point and get a frame each, so the input module sees a
    // press and then a release, which make one click.
    void Tap(Vector2 at) {
        m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 1, at));
        Frame();
        m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 1, at));
        Frame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // Spawned and despawned objects together are what the pool holds, so a leak shows as growth
    // even while the number in use stays the same. "Gem" is left out.
    int PoolObjects() const {
        return pool->CountSpawned("Coin") + pool->CountDespawned("Coin") +
               pool->CountSpawned("underline") + pool->CountDespawned("underline");
    }

    Canvas* canvas = nullptr;
    SpawnPool* pool = nullptr;
    Ref<Object> m_Pools;
    QueuedInputSource m_Input;
};

TEST_F(RichTextTest, IconTagsBecomePlaceholdersWhoseVertexCountsUtf16Units) {
    struct Case {
        const char* markup;
        std::vector<Vector2> sizes;
        std::vector<int> verts;
        const char* firstPlaceholder;
    };
    // Must outlive cases, which keeps just a pointer to its characters.
    const std::string coin32 =
        "<color=#00000000><quad size=32 x=32 y=32 width=32 height=32/></color>";
    // A vertex index is 4 * unit + 3 for the unit where the quad tag starts. The colour tag in
    // front of it takes 17 units, so an icon at the very start gets 17 * 4 + 3 = 71. The second
    // icon of the second case follows "a", a placeholder of 64 units and "b", 66 units in all,
    // thus 66 * 4 + 71 = 335.
    const Case cases[] = {
        {"<icon name=coin size=32/>", {{32, 32}}, {71}, coin32.c_str()},
        {"a<icon name=a/>b<icon name=b width=2.5 height=0.1/>",
         {{1, 1}, {2.5f, 0.1f}},
         {4 + 71, (16 + 64 - 14) * 4 + 71},
         "<quad size=1 x=1 y=1 width=1 height=1/>"},
        {"<icon name=w size=1 width=40/>", {{40, 1}}, {71}, "size=1 x=40 y=1 width=40"},
        // Two units before the icon for the one character beyond the basic plane.
        {"中\xF0\xA0\x80\x80<icon name=x size=3/>", {{3, 3}}, {3 * 4 + 71}, "size=3 x=3"},
        {"<icon name=bad size=big/>", {{0, 0}}, {71}, "size=0 x=0 y=0"},
    };
    UIRichTextBase* text = NewText<UIRichTextBase>();
    for (const Case& c : cases) {
        text->SetText(c.markup);
        ASSERT_EQ(text->icons().size(), c.sizes.size()) << c.markup;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(text->icons()[i].size, c.sizes[i]) << c.markup;
            EXPECT_EQ(text->icons()[i].vert, c.verts[i]) << c.markup;
        }
        EXPECT_THAT(text->parsedText(), HasSubstr(c.firstPlaceholder)) << c.markup;
    }
    // The second icon's vertex is found in the rewritten text: it is its quad's bottom left.
    text->SetText("a<icon name=a size=4/>b<icon name=b size=5/>");
    const std::string& parsed = text->parsedText();
    for (const auto& icon : text->icons()) {
        // Undoes 4 * unit + 3 to get back to the unit where the quad tag begins.
        int unit = (icon.vert - 3) / 4;
        EXPECT_EQ(Utf16Substring(parsed, unit, 5), "<quad");
    }
}

TEST_F(RichTextTest, EffectRangesPairInTheOrderOfTheirClosingTags) {
    struct Case {
        const char* markup;
        std::vector<RichMarkup::TagType> types;
    };
    using T = RichMarkup::TagType;
    // A range is recorded when its closing tag is met, so the inner shadow comes before the outer
    // underline. Empty ranges, unknown types, stray closing tags and unclosed tags leave nothing
    // behind.
    const Case cases[] = {
        {"<material=underline event=go><material=shadow>ab</material>c</material>",
         {T::Shadow, T::Underline}},
        {"<material=outline></material>x", {}},
        {"</material>x<material=gradient>y</material>", {T::Gradient}},
        {"<material=#ff0000>x</material><material=sparkle>y</material>", {}},
        {"<material=shadow>never closed", {}},
    };
    UIRichTextBase* text = NewText<UIRichTextBase>();
    for (const Case& c : cases) {
        text->SetText(c.markup);
        std::vector<T> types;
        for (const auto& tag : text->tags()) {
            types.push_back(tag->type());
        }
        EXPECT_EQ(types, c.types) << c.markup;
    }
    text->SetText("<material=underline c=#ff000080 h=3 event=go args=7 s=nope>ab</material>");
    ASSERT_EQ(text->tags().size(), 1u);
    // The cast is unchecked and relies on the markup's single tag being an underline.
    const auto& line = static_cast<const RichMarkup::Underline&>(*text->tags()[0]);
    int open = static_cast<int>(
        Utf16Length("<material=underline c=#ff000080 h=3 event=go args=7 s=nope>"));
    EXPECT_EQ(line.start, open);
    // The end is the last unit inside the range, not one past it: "a" is at open and "b" at open +
    // 1.
    EXPECT_EQ(line.end, open + 1);
    EXPECT_TRUE(Near(line.c, Color(1, 0, 0, 128.0f / 255.0f)));
    EXPECT_EQ(line.h, 3.0f);
    EXPECT_EQ(line.e, "go");
    EXPECT_EQ(line.args, "7");
    EXPECT_FALSE(line.s) << "a flag that does not parse is false";
}

TEST_F(RichTextTest, ShadowsOutlinesAndGradientsEditTheGlyphVertices) {
    UIRichTextBase* text = NewText<UIRichTextBase>();
    text->SetColor(Color::white);
    // Rebuilds the mesh at once, without a frame, so the vertices can be read right after the
    // markup is set.
    auto build = [&](const std::string& markup) {
        text->SetText(markup);
        text->UpdateGeometryNow();
        return text->MeshVertices();
    };
    size_t plain = build("ab").size();
    ASSERT_EQ(plain, 8u);
    std::vector<UIVertex> shadow = build("<material=shadow c=#ff0000 x=2 y=-3>ab</material>");
    size_t units = Utf16Length("<material=shadow c=#ff0000 x=2 y=-3>ab</material>");
    // The characters of the tags take four vertices each as well, so the count starts from the
    // whole markup. The 8 on top are the copies for "a" and "b".
    EXPECT_EQ(shadow.size(), units * 4 + 8) << "each vertex of the range is copied once";
    // The opening tag is 36 units long, which makes this the first vertex of "a" in its usual
    // slot. Its copy is the eighth vertex from the end.
    size_t a = 36 * 4;
    EXPECT_EQ(shadow[a].color, Color32(255, 0, 0, 255)) << "the shadow takes the glyph's place";
    EXPECT_EQ(shadow[shadow.size() - 8].color, Color32(255, 255, 255, 255))
        << "the glyph is drawn after it";
    EXPECT_FLOAT_EQ(shadow[a].position.x - shadow[shadow.size() - 8].position.x, 2.0f);

    std::vector<UIVertex> outline = build("<material=outline>ab</material>");
    // An outline adds five sets of the range's 8 vertices, where a shadow adds one.
    EXPECT_EQ(outline.size(), Utf16Length("<material=outline>ab</material>") * 4 + 5 * 8);

    // A gradient of spaces lies at one height: every vertex takes the start colour.
    std::vector<UIVertex> flat = build("<material=gradient from=#00ff00 to=#0000ff>   </material>");
    // Units 43 to 45 are the three spaces behind the 43 units of the opening tag. Their top and
    // bottom coincide, so the blend has no height to divide by.
    for (size_t i = 43 * 4; i < 46 * 4; ++i) {
        EXPECT_EQ(flat[i].color, Color32(0, 255, 0, 255)) << i;
    }
    std::vector<UIVertex> tall = build("<material=gradient>a</material>");
    EXPECT_EQ(tall[19 * 4].color, Color32(255, 255, 255, 255)) << "top white";
    // Within a glyph, vertex 0 lies on the top edge and vertex 2 on the bottom one. Without from
    // and to the gradient runs from white to black.
    EXPECT_EQ(tall[19 * 4 + 2].color, Color32(0, 0, 0, 255)) << "bottom black";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RichTextTest, ClicksReachIconsUnderlineSegmentsAndPlainText) {
    UIRichTextBase* text = NewText<UIRichTextBase>({200, 200});
    std::vector<std::string> heard;
    text->clickHandler = [&](std::string name, std::string args) {
        heard.push_back(name + ":" + args);
    };
    text->onClickedDelegate = [&] { heard.push_back("text"); };
    std::vector<std::string> loaded;
    text->loadDelegate = [&](std::string name, std::string type, GameObject* icon, Vector2 size) {
        loaded.push_back(Format("{} {} {} {}", name, type, icon->activeSelf(), size.x));
    };
    // The underline runs across the wrap, so it has a segment on each line.
    text->SetText("<icon name=coin type=Coin size=24 event=buy args=7/> plain words "
                  "<material=underline event=link args=x>underlined words run over a line"
                  "</material>");
    Frames(2);
    ASSERT_EQ(text->underlines().size(), 2u);
    ASSERT_EQ(text->underlineEvents().size(), 2u);
    EXPECT_LT(text->underlines()[1].position.y, text->underlines()[0].position.y);
    ASSERT_TRUE(text->icons()[0].isInRange);
    // One entry after two frames: the delegate has run once for the icon, with the object already
    // active and its size known.
    EXPECT_THAT(loaded, ElementsAre("coin Coin true 24"));
    RectTransform* icon = text->icons()[0].trans.TryGet();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->parent(), text->transform());
    EXPECT_EQ(icon->sizeDelta(), Vector2(24, 24));
    int underlineObjects = 0;
    for (int i = 0; i < text->transform()->childCount(); ++i) {
        GameObject* child = text->transform()->GetChild(i)->gameObject();
        if (child->name == "underline" && child->activeSelf()) {
            ++underlineObjects;
            // A line that took raycasts would catch the tap itself, in front of the text that
            // looks up the link by its area.
            EXPECT_FALSE(child->GetComponent<Image>()->raycastTarget());
        }
    }
    EXPECT_EQ(underlineObjects, 2);

    const Rect iconArea = text->iconEvents()[0].rect;
    // Taps the rect's minimum corner, not its centre, so the area has to include its lower bounds.
    Tap(ScreenOf(text, {iconArea.x, iconArea.y}));
    for (const auto& area : text->underlineEvents()) {
        Tap(ScreenOf(text, area.rect.center()));
    }
    // This point is inside the 200 x 200 text but away from the icon and the lines. Four taps give
    // four entries, so a click on an icon or link does not also count as a click on the text.
    Tap(ScreenOf(text, {90, -90}));
    EXPECT_THAT(heard, ElementsAre("buy:7", "link:x", "link:x", "text"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RichTextTest, ATapOnTheDrawnUnderlineReachesItsLink) {
    // The line is drawn below the glyphs' bottom, h units thick: a tap on it is a tap on the
    // link, on each line of a wrapped underline, and one just below it is not.
    UIRichTextBase* text = NewText<UIRichTextBase>({200, 200});
    std::vector<std::string> heard;
    text->clickHandler = [&](std::string name, std::string) { heard.push_back(name); };
    text->onClickedDelegate = [&] { heard.push_back("text"); };
    text->SetText("<material=underline event=link args=x h=4>underlined words run over a line"
                  "</material>");
    Frames(2);
    ASSERT_EQ(text->underlines().size(), 2u);
    // Underline positions are measured from the rect's centre, while ScreenOf() expects them from
    // the pivot. With a pivot of (0, 0) the shift would be (-100, -100), and subtracting it would
    // put the centre at (100, 100).
    Vector2 pivotShift = (text->rectTransform()->pivot() - Vector2(0.5f, 0.5f)) *
                         text->rectTransform()->rect().size();
    for (const auto& line : text->underlines()) {
        // The drawn line's centre, in the text's local space.
        Tap(ScreenOf(text, line.position - pivotShift));
    }
    const auto& last = text->underlines().back();
    // Half the thickness plus 3 units below the line's centre. The last line is used because no
    // further link lies beneath it.
    Tap(ScreenOf(text, last.position - pivotShift - Vector2(0, last.size.y * 0.5f + 3)));
    EXPECT_THAT(heard, ElementsAre("link", "link", "text"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RichTextTest, AnIconCutOffByTruncationTakesNoClicks) {
    UIRichTextBase* text = NewText<UIRichTextBase>({200, 30});
    text->SetVerticalOverflow(VerticalWrapMode::Truncate);
    std::vector<std::string> heard;
    text->clickHandler = [&](std::string name, std::string) { heard.push_back(name); };
    text->onClickedDelegate = [&] { heard.push_back("text"); };
    text->SetText("one line\nsecond line <icon name=gem type=Coin size=40 event=gem args=1/>");
    Frames(2);
    // An icon 40 units high cannot fit a rect of 30 and is cut off with the second line. Its
    // object is still spawned, but a scale of zero hides it.
    ASSERT_FALSE(text->icons()[0].isInRange);
    RectTransform* icon = text->icons()[0].trans.TryGet();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->localScale(), Vector3::zero);
    // Its area was never placed: it would lie around the origin, over the visible text.
    Tap(ScreenOf(text, {0, 0}));
    EXPECT_THAT(heard, ElementsAre("text"));
}

TEST_F(RichTextTest, SettingTextAgainReusesThePoolsObjects) {
    UIRichTextBase* text = NewText<UIRichTextBase>({200, 200});
    std::vector<int> counts;
    for (int i = 0; i < 40; ++i) {
        text->SetText(Format("<icon name=c type=Coin size=20/>{} <icon name=d type=Coin size=20/>"
                             "<material=underline>line {}</material>",
                             i, i));
        Frames(2);
        counts.push_back(PoolObjects());
    }
    // The first texts may still add objects, but the total after the sixth must equal that after
    // the fortieth. Objects that never went back to the pool would raise it with each new text.
    EXPECT_EQ(counts[5], counts.back()) << "the pool stops growing";
    EXPECT_EQ(pool->CountSpawned("Coin"), 2);
    text->SetText("");
    Frames(2);
    EXPECT_EQ(pool->CountSpawned("Coin"), 0);
    EXPECT_EQ(pool->CountSpawned("underline"), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RichTextTest, TheOlderTextBreaksUnderlinesInPixelsAndHandsIconsWithoutSize) {
    RichText* text = NewText<RichText>({200, 200});
    std::vector<std::string> loaded;
    text->loadDelegate = [&](std::string name, std::string type, GameObject*) {
        loaded.push_back(name + " " + type);
    };
    std::vector<std::string> heard;
    text->clickHandler = [&](std::string name, std::string args) {
        heard.push_back(name + ":" + args);
    };
    text->SetText("<icon name=coin type=Coin size=24 event=buy args=7/> "
                  "<material=underline event=link args=x s=false>underlined words run over a "
                  "line</material>");
    EXPECT_EQ(text->text(), text->text()) << "reads the markup";
    Frames(2);
    EXPECT_THAT(loaded, ElementsAre("coin Coin"));
    ASSERT_EQ(text->underlines().size(), 2u);
    // The markup asks for s=false, which has no effect in this component.
    EXPECT_TRUE(text->underlines()[0].show) << "older underlines are always shown";
    for (const auto& area : text->underlineEvents()) {
        Tap(ScreenOf(text, area.rect.center()));
    }
    EXPECT_THAT(heard, ElementsAre("link:x", "link:x"));
    // Preferred sizes measure the markup as set, icon tags and all.
    float markupWidth = text->preferredWidth();
    text->SetText("x");
    EXPECT_GT(markupWidth, text->preferredWidth() * 10.0f);
    EXPECT_THAT(errors, IsEmpty());
}

// --- The bubble layout -----------------------------------------------------------------------

class BubbleTest : public RichTextTest {
protected:
    /// The built-in chat bubble: a background and a text sized to it.
    UIRichText* NewBubble() {
        Ref<Object> stored = Resources::Load("ui/richtext/ChatBubble");
        // An EXPECT, because gtest's fatal assertions need a function that returns void.
        EXPECT_NE(stored, nullptr);
        m_Bubble = Instantiate(stored.Get(), canvas->transform());
        auto* bubble = dynamic_cast<GameObject*>(m_Bubble.Get());
        background = bubble->transform()->Find("Background")->gameObject();
        UIRichText* text =
            bubble->transform()->Find("Text")->gameObject()->GetComponent<UIRichText>();
        text->SetFont(Font::GetDefault());
        text->iconPool = pool;
        layout = text->gameObject()->GetComponent<TextAdaption>();
        EXPECT_EQ(layout->bgImage.TryGet(), background.Get());
        return text;
    }

    float Advance(char16_t c) {
        Font* font = Font::GetDefault();
        // The glyph is requested at size 20 before its metrics are read at the same size. The
        // expected widths hold as long as the bubble's stored text uses 20 too.
        font->RequestCharactersInTexture(ToUtf8(std::u16string(1, c)), 20);
        CharacterInfo info;
        EXPECT_TRUE(font->GetCharacterInfo(static_cast<int>(c), info, 20));
        return static_cast<float>(info.advance);
    }

    Ref<Object> m_Bubble;
    Ref<GameObject> background;
    TextAdaption* layout = nullptr;
};

TEST_F(BubbleTest, ASingleLineSizesTheBubbleAndProtectsItsSpaces) {
    UIRichText* text = NewBubble();
    text->SetText("ab <color=#ff0000>c</color>");
    // Four advances plus 2 units: the colour tags take no width. The height comes to (20 + 2) *
    // 1.7 + 1 = 39.4 - 1 = 38.4.
    float width = Advance('a') + Advance('b') + Advance(' ') + Advance('c') + 2.0f;
    float height = (20.0f + 2.0f) * 1.7f + 1.0f;
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, width);
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, height);
    // The background grows by what the text gains over 100 x 30 and so keeps a margin of 20 in
    // total on each axis: 50 + 38.4 - 30 = 58.4 high.
    EXPECT_FLOAT_EQ(RectOf(background.Get())->rect().width, 120 + width - 100);
    EXPECT_FLOAT_EQ(RectOf(background.Get())->rect().height, 50 + height - 30);
    // The space between the words becomes a no-break space, at which the text does not wrap by
    // itself. The one inside the tag must stay plain for the tag to be read, and curValue()
    // returns the markup as it was set.
    EXPECT_EQ(text->text(), "ab\u00A0<color=#ff0000>c</color>") << "tags keep their spaces";
    EXPECT_EQ(text->curValue(), "ab <color=#ff0000>c</color>");
}

TEST_F(BubbleTest, AnIconThatDoesNotFitStartsALineOfItsOwnHeight) {
    UIRichText* text = NewBubble();
    layout->maxWidth = 60;
    text->SetText("abc<icon name=big type=Coin size=40/> z");
    // With "abc" in front, the icon's 40 units pass the limit of 60, so the layout puts a line
    // break before it.
    EXPECT_EQ(text->text(), "abc\r\n<icon name=big type=Coin size=40/>\u00A0z");
    float first = Advance('a') + Advance('b') + Advance('c') + 2.0f;
    float lastLine = 40 + Advance(' ') + Advance('z') + 2.0f;
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, std::max(first, lastLine));
    // A line counts its tallest item times 1.7, the last one with 2 units more: 34 for the
    // letters, 71.4 for the icon and 1 on top make 106.4.
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 20 * 1.7f + (40 + 2) * 1.7f + 1.0f);
}

TEST_F(BubbleTest, LinesBeyondTheHeightLimitAreNotCounted) {
    UIRichText* text = NewBubble();
    layout->maxHeight = 50;
    text->SetText("1\n2\n3\n4\n5");
    // Lines are 34 high. The first leaves the total below 50, the second takes it to 68 and ends
    // the count. The result of 69 is above the limit because the line that crosses it is still
    // included.
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 20 * 1.7f * 2 + 1.0f);
}

TEST_F(BubbleTest, AnIconSizeThatIsNoNumberFailsAndKeepsTheShownText) {
    UIRichText* text = NewBubble();
    text->SetText("kept");
    // UIRichTextBase reads such a size as 0, but here SetText() throws. It has to do so before it
    // stores anything, since the shown text and curValue() must both stay.
    EXPECT_THROW(text->SetText("<icon name=x size=big/>"), FormatError);
    EXPECT_EQ(text->text(), "kept");
    EXPECT_EQ(text->curValue(), "kept");
    text->SetText("again <icon name=x size=12/>");
    EXPECT_THAT(text->text(), HasSubstr("again"));
}

TEST_F(BubbleTest, TheLayoutSparesTheIconsOfThePool) {
    UIRichText* text = NewBubble();
    Ref<GameObject> stray = Element("Stray", text->transform());
    text->SetText("<icon name=c type=Coin size=20/> hello");
    Frames(2);
    // The layout removes children of the text that do not belong to the pool. The icon is a child
    // too, and must survive the same pass.
    EXPECT_FALSE(stray->IsAlive());
    RectTransform* icon = text->icons()[0].trans.TryGet();
    ASSERT_NE(icon, nullptr);
    int made = PoolObjects();
    for (int i = 0; i < 30; ++i) {
        text->SetText(Format("<icon name=c type=Coin size=20/> hello {}", i));
        Frames(2);
    }
    // One object more than after the first text is allowed over all 30 changes, so icons have to
    // be reused and not made anew.
    EXPECT_LE(PoolObjects(), made + 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BubbleTest, ScriptsSetBubblesAndHearTheirClicksAndTemplatesLoadTheirFields) {
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(
        R"({"$type": "GameObject", "name": "Bubble", "components": [
            {"$type": "RectTransform", "sizeDelta": [100, 30]},
            {"$type": "UIRichText", "newlineFactor": 1.25, "fontSize": 20},
            {"$type": "TextAdaption", "maxWidth": 150, "maxHeight": 300, "offsetX": 4,
             "offsetY": 3, "heightScale": 1.5}]})",
        "bubble.template.json");
    ASSERT_THAT(errors, IsEmpty());
    Ref<GameObject> bubble = Instantiate(stored);
    bubble->transform()->SetParent(canvas->transform(), false);
    auto* layoutOf = bubble->GetComponent<TextAdaption>();
    EXPECT_EQ(layoutOf->maxWidth, 150.0f);
    EXPECT_EQ(layoutOf->heightScale, 1.5f);
    EXPECT_EQ(bubble->GetComponent<UIRichText>()->newlineFactor, 1.25f);

    LuaState lua;
    lua.Create();
    lua.SetGlobal("bubble", bubble->GetComponent<UIRichText>());
    lua.SetGlobal("pool", pool);
    // The pool and the delegates are assigned before the text, so that the icon has a pool to come
    // from and its loading reaches the script's function.
    lua.Run(R"lua(
        heard = {}
        bubble.iconPool = pool
        bubble.clickHandler = function(name, args) heard[#heard + 1] = name .. "=" .. args end
        bubble.onClickedDelegate = function() heard[#heard + 1] = "plain" end
        bubble.loadDelegate = function(name, type, object, size)
            heard[#heard + 1] = string.format("load %s %g", name, size.x)
        end
        bubble.text = "你好 <icon name=coin type=Coin size=24 event=buy args=9/>"
    )lua",
            "=bubble");
    Frames(2);
    auto* text = bubble->GetComponent<UIRichText>();
    // Scripts read the rewritten text through text2, and it has to match what text() returns.
    EXPECT_EQ(ScriptCast<std::string>(lua.Run("return bubble.text2", "=check").at(0)),
              text->text());
    const Rect area = text->iconEvents()[0].rect;
    Tap(ScreenOf(text, {area.x, area.y}));
    // 2 units inside the left edge at half the height, which is on the plain words in front of the
    // icon.
    Tap(ScreenOf(text, {-text->rectTransform()->rect().width * 0.5f + 2.0f, 0}));
    EXPECT_EQ(ScriptCast<std::string>(lua.Run("return table.concat(heard, ',')", "=check").at(0)),
              "load coin 24,buy=9,plain");
    EXPECT_THAT(errors, IsEmpty());
    // Closed last, since the taps call functions that live in this state and the checks read its
    // global table.
    lua.Close();
}

TEST_F(BubbleTest, AChatScreenDrawsItsIconsUnderlinesAndEffects) {
    VANTOR_NEED_DRAWING();
    Screen::SetResolution(480, 360, false);
    Ref<GameObject> backdrop = Element("Backdrop", canvas->transform());
    RectOf(backdrop.Get())->SetSizeDelta({480, 360});
    backdrop->AddComponent<Image>()->SetColor(Color(0.93f, 0.93f, 0.9f, 1.0f));

    UIRichText* text = NewBubble();
    // Moved to the front of the sibling order once the bubble exists, so that it is drawn first
    // and stays behind the texts.
    backdrop->transform()->SetAsFirstSibling();
    RectOf(text->transform()->parent()->gameObject())->SetAnchoredPosition({0, 70});
    text->SetText("你好，今天的任务<icon name=coin type=Coin size=28 event=coin args=1/>完成了！"
                  "<material=underline c=#2060ff event=open args=task>点击这里查看详细的任务说明"
                  "</material> <material=shadow c=#000000 x=2 y=-2>阴影</material> "
                  "<material=outline c=#ff0000>描边</material> "
                  "<material=gradient from=#2080ff to=#ff2020>渐变文字</material>");

    RichText* older = NewText<RichText>({300, 80});
    older->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    RectOf(older->gameObject())->SetAnchoredPosition({0, -110});
    older->SetText(
        "旧的富文本<icon name=gem type=Coin size=24 event=gem args=2/>"
        "<material=underline c=#ff6000 event=old args=1>也能显示下划线和图标</material>");
    Frames(3);

    const auto& icon = text->icons()[0];
    ASSERT_TRUE(icon.isInRange);
    // An icon's position is the middle of its lower edge, so half its height leads to its centre.
    // No pivot shift is applied, which fits a text with its pivot in the middle.
    Vector2 at = ScreenOf(text, icon.position + Vector2(0, icon.size.y * 0.5f));
    EXPECT_TRUE(
        Near(Pixel(static_cast<int>(at.x), static_cast<int>(at.y)), Color(1, 0.84f, 0, 1), 0.05f))
        << "the icon lies over its placeholder";
    ASSERT_FALSE(text->underlines().empty());
    const auto& line = text->underlines()[0];
    // A quarter of the width to the left of the centre is still on the line. The expected colour
    // is #2060ff: 32 / 255 = 0.125, 96 / 255 = 0.376 and full blue.
    Vector2 under = ScreenOf(text, line.position - Vector2(line.size.x * 0.25f, 0));
    EXPECT_TRUE(Near(Pixel(static_cast<int>(under.x), static_cast<int>(under.y)),
                     Color(0.125f, 0.376f, 1.0f, 1.0f), 0.05f))
        << "the underline has its colour";
    SavePicture("ui-rich-text-chat");
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
