/*
 * Pops interface graphics in from large and transparent, and uses that effect to spell a chapter
 * heading character by character. Spell writes a character into a slot and activates it; enabling
 * the slot sets its start look and launches the tweens chosen by its flags. Disabling a slot
 * clears its text, ready for the next heading. The icon follows half a second later from a
 * routine, which checks its objects again after the wait.
 */
#include "anim/custom/EntranceAnims.h"

#include <string>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace Vantor {

// Has no start value of its own: the tween runs from the scale the graphic has, so the caller sets
// that beforehand.
void UIGlideAnim::DoScaleAnim(Graphic* graphic) {
    if (Vantor::IsAlive(graphic)) {
        TweenShortcuts::DOScale(graphic->transform(), 1.0f, scaleDuration)->SetDelay(scaleDelay);
    }
}

void UIGlideAnim::DoFadeAnim(Graphic* graphic) {
    if (Vantor::IsAlive(graphic)) {
        CanvasTweens::DOFade(graphic, 1.0f, fadeDuration)->SetDelay(fadeDelay);
    }
}

void UISingleAnim::OnEnable() {
    MaskableGraphic* graphic = singleUI.TryGet();
    if (!Vantor::IsAlive(graphic)) {
        return;
    }
    // Drawn anew at each enable, so neighbouring slots start at different sizes. One factor serves
    // all axes, which keeps the proportions.
    const float size = Random::Default().Range(2.0f, 4.0f);
    graphic->transform()->SetLocalScale(Vector3(size, size, size));
    // The start look is in place before the tweens are made, so it also covers their delay: with a
    // `fadeDelay` of 0.5 the graphic stays transparent for half a second. The colour becomes white
    // whatever tint it had.
    graphic->SetColor(Color(1, 1, 1, 0));
    if (scaleAnim) {
        DoScaleAnim(graphic);
    }
    if (fadeAnim) {
        DoFadeAnim(graphic);
    }
}

void UISingleAnim::OnDisable() {
    MaskableGraphic* graphic = singleUI.TryGet();
    if (!Vantor::IsAlive(graphic)) {
        return;
    }
    // Clearing the text keeps the old character from showing when the slot is enabled for another
    // heading.
    if (auto* text = graphic->gameObject()->GetComponent<Text>()) {
        text->SetText("");
    }
    graphic->gameObject()->SetActive(false);
}

// Decoding moves `offset` past one whole character per slot. A three-byte character followed by
// "7" takes the offset from 0 to 3 to 4 and fills two slots.
void TextChapterAnim::Spell(std::string_view text, std::vector<Handle<UISingleAnim>>& slots) {
    size_t offset = 0;
    for (size_t slot = 0; offset < text.size() && slot < slots.size(); ++slot) {
        // Whole characters, as code points; a broken sequence becomes one replacement character.
        std::string character;
        AppendUtf8(character, DecodeUtf8(text, offset));
        UISingleAnim* anim = slots[slot].TryGet();
        if (!Vantor::IsAlive(anim)) {
            // The character has been consumed by now, so a missing slot leaves a gap instead of
            // shifting the rest: "123" without its middle slot shows 1 and 3 in their own places.
            continue;
        }
        // Keeps the slot alive while the text change and the activation run other code.
        Ref<UISingleAnim> keep(anim);
        if (auto* label = anim->gameObject()->GetComponent<Text>()) {
            label->SetText(character);
        } else if (auto* shown = dynamic_cast<Text*>(anim->singleUI.TryGet())) {
            shown->SetText(character);
        }
        // Activation comes after the text, so the slot pops in with its new character.
        anim->gameObject()->SetActive(true);
    }
}

void TextChapterAnim::SetChapterContent(std::string_view chapterID, std::string_view chapterName) {
    Spell(chapterID, chapterIDArray);
    Spell(chapterName, chapterNameArray);
    StartRoutine(UpdateIconPos());
}

Routine TextChapterAnim::UpdateIconPos() {
    co_await Seconds(0.5f);
    // Just the first entry of the array is placed; the list may also be empty.
    if (chapterImgArray.empty()) {
        co_return;
    }
    UISingleAnim* icon = chapterImgArray.front().TryGet();
    RectTransform* row = chapterIDObj.TryGet();
    if (!Vantor::IsAlive(icon) || !Vantor::IsAlive(row)) {
        co_return; // Either may have gone during the wait.
    }
    if (auto* rect = dynamic_cast<RectTransform*>(icon->transform())) {
        // Keeps the icon's x and puts it one row height lower: a row at y 100 with height 40 gives
        // y 60. This happens before activation, so the icon appears in its final place.
        rect->SetAnchoredPosition(
            Vector2(rect->anchoredPosition().x, row->anchoredPosition().y - row->sizeDelta().y));
    }
    icon->gameObject()->SetActive(true);
}

void UIGlideAnim::Describe(TypeBuilder<UIGlideAnim>& type) {
    using G = UIGlideAnim;
    type.Base<Behaviour>()
        .Field("scaleAnim", &G::scaleAnim, Stored)
        .Field("scaleDelay", &G::scaleDelay, Stored)
        .Field("scaleDuration", &G::scaleDuration, Stored)
        .Field("fadeAnim", &G::fadeAnim, Stored)
        .Field("fadeDelay", &G::fadeDelay, Stored)
        .Field("fadeDuration", &G::fadeDuration, Stored);
}

void UISingleAnim::Describe(TypeBuilder<UISingleAnim>& type) {
    // The flags, delays and durations come with the base type, so a slot stores just its graphic
    // in addition.
    type.Base<UIGlideAnim>().Field("singleUI", &UISingleAnim::singleUI, Stored);
}

void TextChapterAnim::Describe(TypeBuilder<TextChapterAnim>& type) {
    using T = TextChapterAnim;
    type.Base<Behaviour>()
        .Field("chapterIDArray", &T::chapterIDArray, Stored)
        .Field("chapterNameArray", &T::chapterNameArray, Stored)
        .Field("chapterImgArray", &T::chapterImgArray, Stored)
        .Field("chapterIDObj", &T::chapterIDObj, Stored)
        .Method("SetChapterContent", &T::SetChapterContent, Script);
}

} // namespace Vantor
