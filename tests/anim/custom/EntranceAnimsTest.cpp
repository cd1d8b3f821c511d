/*
 * Builds a small canvas card by hand and checks how TextChapterAnim spreads a number and a title
 * over slots, pops them in and later places an icon. The fixture creates slots and icon inactive,
 * each with a UISingleAnim that scales and fades its graphic, and hands them to the chapter
 * component. SetChapterContent starts the entrance, and frames of a sixtieth of a second carry it
 * on. One test follows the full entrance, the other turns the tweens off to expose the starting
 * state they normally leave behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/EntranceAnims.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// A chapter card: a number row of four slots, a title row of four, and an icon.
class EntranceAnimsTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
        canvasObject = Element("Canvas", nullptr, {0, 0}, {320, 240});
        canvasObject->AddComponent<Canvas>();
        Ref<GameObject> card = Element("card", canvasObject->transform(), {0, 0}, {320, 240});
        chapter = card->AddComponent<TextChapterAnim>();
        Ref<GameObject> row = Element("number", card->transform(), {0, 60}, {300, 50});
        chapter->chapterIDObj = static_cast<RectTransform*>(row->transform());
        // The slots are centred at x = -90, -30, 30 and 90. Number slots hang under the row, while
        // title slots hang directly under the card.
        for (int i = 0; i < 4; ++i) {
            chapter->chapterIDArray.emplace_back(Slot(*row, -90.0f + 60.0f * i, 0.0f));
        }
        for (int i = 0; i < 4; ++i) {
            chapter->chapterNameArray.emplace_back(Slot(*card, -90.0f + 60.0f * i, -30.0f));
        }
        Ref<GameObject> icon = Element("icon", card->transform(), {-140, 0}, {30, 30});
        // The icon starts inactive, so its becoming active marks the moment the chapter component
        // shows it.
        icon->SetActive(false);
        auto* picture = icon->AddComponent<Image>();
        auto* pop = icon->AddComponent<UISingleAnim>();
        pop->singleUI = picture;
        pop->scaleAnim = pop->fadeAnim = true;
        pop->scaleDuration = pop->fadeDuration = 0.2f;
        chapter->chapterImgArray.emplace_back(pop);
    }
    static Ref<GameObject> Element(const char* name, Transform* parent, Vector2 at, Vector2 size) {
        Ref<GameObject> object = GameObject::Create(name);
        // The RectTransform comes first because parent, position and size are all set through it.
        // The canvas passes a null parent and stays a root.
        auto* rect = object->AddComponent<RectTransform>();
        if (parent != nullptr) {
            rect->SetParent(parent, false);
        }
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        return object;
    }
    // The result is a bare pointer and the local Ref ends with the call, so it is the parent that
    // has to keep the slot alive.
    UISingleAnim* Slot(GameObject& parent, float x, float y) {
        Ref<GameObject> slot = Element("slot", parent.transform(), {x, y}, {56, 48});
        slot->SetActive(false);
        auto* text = slot->AddComponent<Text>();
        text->SetFont(Font::GetDefault());
        text->SetFontSize(36);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetVerticalOverflow(VerticalWrapMode::Overflow);
        auto* pop = slot->AddComponent<UISingleAnim>();
        pop->singleUI = text;
        pop->scaleAnim = pop->fadeAnim = true;
        pop->scaleDuration = pop->fadeDuration = 0.3f;
        return pop;
    }
    static std::string TextOf(const Handle<UISingleAnim>& slot) {
        return slot->gameObject()->GetComponent<Text>()->text();
    }

    Ref<GameObject> canvasObject;
    TextChapterAnim* chapter = nullptr;
};

TEST_F(EntranceAnimsTest, AChapterSpellsItsSlotsInAndPlacesTheIconHalfASecondLater) {
    VANTOR_NEED_DRAWING();
    // The slots are given the default font, so this test needs both a drawing device and an
    // installed font, and is skipped without them.
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Frame();
    // Three digits leave the fourth number slot inactive. The title has five characters for four
    // slots, so the last is dropped and slot 3 shows the fourth. These characters take several
    // bytes each, so the text must be split by character, not by byte.
    chapter->SetChapterContent("103", "星之旅程啊"); // One title character too many.
    std::vector<std::string> number;
    for (const auto& slot : chapter->chapterIDArray) {
        number.push_back(slot->gameObject()->activeSelf() ? TextOf(slot) : "-");
    }
    EXPECT_THAT(number, testing::ElementsAre("1", "0", "3", "-"));
    EXPECT_EQ(TextOf(chapter->chapterNameArray[3]), "程");
    const Vector3 scale = chapter->chapterIDArray[0]->transform()->localScale();
    EXPECT_GE(scale.x, 2.0f); // Pops in from two to four times its size.
    EXPECT_LE(scale.x, 4.0f);

    GameObject* icon = chapter->chapterImgArray[0]->gameObject();
    // 27 frames at 60 a second are 0.45 s, just short of the half second after which the icon is
    // due.
    for (int frame = 0; frame < 27; ++frame) { // 0.45 s.
        Frame();
    }
    EXPECT_FALSE(icon->activeSelf());
    // 33 more frames make 60. That leaves time for the icon's delay and its 0.2 s pop, and for the
    // 0.3 s slot tweens to settle at scale 1 and full alpha.
    for (int frame = 0; frame < 33; ++frame) { // 1 s in all.
        Frame();
    }
    EXPECT_TRUE(icon->activeSelf());
    const auto* placed = static_cast<RectTransform*>(icon->transform());
    // The icon keeps its x of -140. Its y is the row's position minus the row's height: 60 - 50 =
    // 10.
    EXPECT_EQ(placed->anchoredPosition(), Vector2(-140, 10)); // Below the 50-high row at 60.
    EXPECT_FLOAT_EQ(chapter->chapterIDArray[0]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(chapter->chapterIDArray[0]->gameObject()->GetComponent<Text>()->color().a,
                    1.0f);
    SavePicture("chapter-entrance");
}

TEST_F(EntranceAnimsTest, ASlotWithoutTweensStaysLargeAndClear) {
    UISingleAnim* slot = chapter->chapterIDArray[0].TryGet();
    // The enlarged scale and zero alpha are applied regardless of these flags; the tweens are what
    // bring them back to normal. Without them the slot is still large and transparent after 30
    // frames, well past the 0.3 s they would take.
    slot->scaleAnim = slot->fadeAnim = false;
    chapter->SetChapterContent("7", "");
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_GE(slot->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(slot->gameObject()->GetComponent<Text>()->color().a, 0.0f);
    slot->gameObject()->SetActive(false); // Hidden, it forgets its character.
    EXPECT_EQ(slot->gameObject()->GetComponent<Text>()->text(), "");
}

} // namespace
} // namespace Vantor
