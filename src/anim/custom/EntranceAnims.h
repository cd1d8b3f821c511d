#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// The two entrance tweens of an interface graphic: to its own size, and to full opacity, each
/// after a delay.
class UIGlideAnim : public Behaviour {
public:
    static void Describe(TypeBuilder<UIGlideAnim>& type);

    bool scaleAnim = false;
    float scaleDelay = 0.0f;
    float scaleDuration = 3.0f;
    bool fadeAnim = false;
    float fadeDelay = 0.0f;
    float fadeDuration = 3.0f;

    void DoScaleAnim(Graphic* graphic);
    void DoFadeAnim(Graphic* graphic);
};

/// One character slot that pops in when shown: from two to four times its size and transparent,
/// to its own size and opaque.
class UISingleAnim final : public UIGlideAnim {
public:
    static void Describe(TypeBuilder<UISingleAnim>& type);

    Handle<MaskableGraphic> singleUI;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Spells a chapter number and title into rows of character slots, one character each, then
/// places the icon below the number row.
class TextChapterAnim final : public Behaviour {
public:
    static void Describe(TypeBuilder<TextChapterAnim>& type);

    std::vector<Handle<UISingleAnim>> chapterIDArray;
    std::vector<Handle<UISingleAnim>> chapterNameArray;
    std::vector<Handle<UISingleAnim>> chapterImgArray;
    Handle<RectTransform> chapterIDObj;

    void SetChapterContent(std::string_view chapterID, std::string_view chapterName);

private:
    /// One slot per character; characters beyond the last slot are left out.
    static void Spell(std::string_view text, std::vector<Handle<UISingleAnim>>& slots);
    Routine UpdateIconPos();
};

} // namespace Vantor
