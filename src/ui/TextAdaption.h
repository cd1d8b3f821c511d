#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/os/Regex.h"
#include "engine/scene/Component.h"
#include "engine/text/Font.h"

namespace Vantor {

class UIRichText;

/// The patterns that find the tags of a bubble's markup, shared by every bubble.
class TextAdaptionIns final : public Object {
public:
    static void Describe(TypeBuilder<TextAdaptionIns>& type);
    static TextAdaptionIns* Instance();

    TextAdaptionIns();

    Regex _widthReg;
    Regex _heightReg;
    Regex _sizeReg;
    Regex _iconReg;
    Regex _materialsReg;
    Regex _materialReg;
    Regex _colorsReg;
    Regex _colorReg;
    /// Texts taken out of every markup before layout.
    std::vector<std::string> peculiarCharList;

    /// Kept for scripts that call it; the list takes nothing.
    void AddPeculiarChar(const std::string& value);
};

/// Sizes a chat bubble to its rich text: measures each character and icon of the markup with
/// the text's font, breaks lines at `maxWidth` (a line feed before an icon that does not fit),
/// keeps the engine's word wrap off the spaces, and resizes the text, the bubble's background
/// and a vertical container to the result.
class TextAdaption : public Component {
public:
    static void Describe(TypeBuilder<TextAdaption>& type);

    enum class CharType { Char = 0, Line = 1, Icon = 2, Material = 3, Color = 4 };

    struct CharInfo {
        CharType type = CharType::Char;
        float width = 0.0f;
        float height = 0.0f;
        std::string info;
        int index = 0; ///< In UTF-16 units of the markup.
        int length = 0;
    };

    struct PreLineInfo {
        float lineHeight = 0.0f;
        float lineWidth = 0.0f;
    };

    Handle<GameObject> vertycal;
    Handle<GameObject> bgImage;
    float maxWidth = 230.0f;
    float maxHeight = 200.0f;
    float offsetX = 2.0f;
    float offsetY = 2.0f;
    float heightScale = 1.7f;

    float totalWidth = 0.0f;
    float totalHeight = 0.0f;
    std::string text;
    Handle<UIRichText> richText;
    Ref<Font> myFont;
    int fontSize = 0;
    CharacterInfo characterInfo;
    std::vector<PreLineInfo> preLineInfoList;
    std::vector<CharInfo> tagList;
    std::vector<CharInfo> charList;

    /// Captures the text's font and the designed sizes, once.
    void Init();
    /// Lays the markup out, resizes the bubble and gives back the markup to show.
    /// `FormatError` for an icon size that is no number; nothing is resized then.
    std::string OnStart(const std::string& markup);
    /// Puts every child of the text back at its parent's origin.
    void SetChildPos();

    Vector2 vertycalSize() const noexcept { return m_Vertycal.size; }
    Vector2 bgImageSize() const noexcept { return m_BgImage.size; }
    Vector2 selfSize() const noexcept { return m_Self.size; }

protected:
    void Awake() override { Init(); }

private:
    /// One object that follows the text's size: through its layout element when it has one.
    struct Target {
        Handle<LayoutElement> layout;
        Handle<RectTransform> rect;
        Vector2 size;
        bool present = false;

        void Capture(GameObject* object);
        void Resize(Vector2 value) const;
    };

    void RemoveChildren();
    void FindTags(const std::string& markup);
    void Measure(const std::u16string& units);
    std::u16string BreakLines(std::u16string units);
    void Size();

    Target m_Vertycal;
    Target m_BgImage;
    Target m_Self;
    bool m_Initialised = false;
};

void Describe(TypeBuilder<TextAdaption::CharType>& type);

} // namespace Vantor
