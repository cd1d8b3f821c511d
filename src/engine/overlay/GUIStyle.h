#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/LayoutGroup.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Object.h"
#include "engine/text/Font.h"
#include "engine/text/TextTypes.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// How a style looks in one state of its control: the background and the text colour.
class GUIStyleState final : public Object {
public:
    static void Describe(TypeBuilder<GUIStyleState>& type);

    Ref<Texture2D> background;
    Color textColor = Color::white;
};

/// How a control of the overlay looks and measures its content: backgrounds per state, edges,
/// font and text settings, and fixed or stretching sizes.
class GUIStyle final : public Object {
public:
    static void Describe(TypeBuilder<GUIStyle>& type);

    GUIStyle();
    /// A deep copy: the copy's states can change without touching the original's.
    static Ref<GUIStyle> Copy(const GUIStyle& other);

    std::string name;
    Ref<GUIStyleState> normal;
    Ref<GUIStyleState> hover;
    Ref<GUIStyleState> active;
    Ref<GUIStyleState> focused;
    /// The states of a control that is on (a ticked toggle).
    Ref<GUIStyleState> onNormal;
    /// The unstretched edges of the background, in pixels.
    Ref<RectOffset> border;
    Ref<RectOffset> padding;
    Ref<RectOffset> margin;
    /// Null: the skin's font.
    Ref<Font> font;
    /// 0: the skin's size.
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    /// 0: measured from the content.
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    bool stretchWidth = false;
    bool stretchHeight = false;

    /// The size of a control showing the text on one line (or at its fixed size), padding
    /// included.
    Vector2 CalcSize(std::string_view text) const;
    /// The height of the text wrapped (when the style wraps) at the control's width.
    float CalcHeight(std::string_view text, float width) const;
};

/// The styles of every kind of control, and the font they share.
class GUISkin final : public Object {
public:
    static void Describe(TypeBuilder<GUISkin>& type);

    /// The built-in look: dark translucent boxes, grey buttons, white text.
    GUISkin();

    Ref<Font> font;
    /// The text size of styles that set none.
    int fontSize = 16;
    Ref<GUIStyle> box;
    Ref<GUIStyle> label;
    Ref<GUIStyle> button;
    Ref<GUIStyle> toggle;
    Ref<GUIStyle> textField;
    Ref<GUIStyle> textArea;
    Ref<GUIStyle> scrollView;
    Ref<GUIStyle> verticalScrollbarThumb;
};

} // namespace Vantor
