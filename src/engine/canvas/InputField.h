#pragma once

#include <string>

#include "engine/canvas/Selectable.h"
#include "engine/core/Color.h"
#include "engine/reflect/Event.h"

namespace Vantor {

class InputField;
class Text;
class TextGenerator;

/// What an input field draws over its text while focused: the blinking caret, or the
/// selection's highlight. The field makes it as a sibling just above its text, in the same
/// rectangle, so that the text's layout positions fit it.
class InputFieldCaret : public MaskableGraphic {
public:
    static void Describe(TypeBuilder<InputFieldCaret>& type);

    InputField* owner() const;
    void SetOwner(InputField* field);

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    Handle<InputField> m_Owner;
};

/// A box of editable text. A click focuses it; while focused it takes typed text at the caret,
/// replacing the selection, and the keys that move the caret, select (with shift), delete, copy,
/// cut, paste and select all (with control). Positions count UTF-16 units of the text, as the
/// text layout does. A password shows one `asteriskChar` per character; the placeholder shows
/// while the text is empty.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 1,
        DecimalNumber = 2,
        Alphanumeric = 3,
        Password = 4,
        Pin = 5,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    static void Describe(TypeBuilder<InputField>& type);

    const std::string& text() const noexcept { return m_Text; }
    /// Sets the text, cut to the limit and to what the content type accepts, raising
    /// `onValueChanged` when it changes.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_Placeholder.TryGet(); }
    void SetPlaceholder(Graphic* placeholder);
    /// The most UTF-16 units it holds; 0 for no limit.
    int characterLimit() const noexcept { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const noexcept { return m_ContentType; }
    void SetContentType(ContentType type);
    LineType lineType() const noexcept { return m_LineType; }
    void SetLineType(LineType type) { m_LineType = type; }
    bool multiLine() const noexcept { return m_LineType != LineType::SingleLine; }
    /// The character a password shows for each of its own, as text.
    std::string asteriskChar() const;
    void SetAsteriskChar(const std::string& c);
    bool readOnly = false;
    /// Blinks a second; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;
    /// In canvas units.
    int caretWidth = 1;
    /// Without a custom colour the caret takes the text's.
    bool customCaretColor = false;
    Color caretColor{0.1961f, 0.1961f, 0.1961f, 1.0f};
    Color selectionColor{0.6588f, 0.8078f, 1.0f, 0.7529f};

    bool isFocused() const noexcept { return m_Focused; }
    int caretPosition() const noexcept { return m_Focus; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const noexcept { return m_Anchor; }
    void SetSelectionAnchorPosition(int position);
    int selectionFocusPosition() const noexcept { return m_Focus; }
    void SetSelectionFocusPosition(int position);
    /// The selected text, or "" for a password.
    std::string SelectedText() const;

    /// Raised with the text after each change.
    Event<void(std::string)> onValueChanged;
    /// Raised with the text when editing ends: focus lost, return or escape.
    Event<void(std::string)> onEndEdit;
    /// Raised with the text when return ends a single-line edit (or a submitting multi-line one).
    Event<void(std::string)> onSubmit;

    void ActivateInputField();
    void DeactivateInputField();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    void SelectAll();
    /// Types text at the caret, as the keyboard does; "\b" deletes back and "\n" is return.
    void Append(const std::string& input);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    /// The graphic that draws the caret and the selection, once the field has been focused.
    InputFieldCaret* caretGraphic() const;
    /// Whether the caret shows now: focused, no selection, and in the lit half of its blink.
    bool caretVisible() const;
    /// Fills the caret graphic's mesh: the caret's bar or one box per selected line.
    void PopulateCaret(VertexHelper& helper);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Whether a character may go in at a position, by the content type.
    virtual bool IsValidChar(char32_t c, int position) const;
    /// Shows the text (or asterisks) and the placeholder.
    virtual void UpdateLabel();

private:
    void Set(const std::string& text, bool sendCallback);
    void Changed(bool sendCallback);
    void Insert(char32_t c);
    void DeleteSelection();
    void Backspace();
    /// `Insert` and `Backspace` without bringing the text and the label up to date; whether
    /// anything changed.
    bool InsertUnits(char32_t c);
    bool EraseBefore();
    void ForwardDelete();
    void Move(int step, bool shift);
    bool HasSelection() const { return m_Anchor != m_Focus; }
    int Clamp(int position) const;
    std::string Filter(const std::string& text) const;
    void EnsureCaret();
    /// Marks the caret for drawing again when what it shows changed, and restarts the blink
    /// when the caret moved.
    void RefreshCaret();
    /// The index in the shown text (asterisks for a password) of a position in the text.
    int ShownIndex(int position) const;

    std::string m_Text;
    std::u16string m_Units;
    Handle<Text> m_TextComponent;
    Handle<Graphic> m_Placeholder;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    char32_t m_AsteriskChar = U'*';
    int m_CharacterLimit = 0;
    int m_Anchor = 0;
    int m_Focus = 0;
    bool m_Focused = false;
    Handle<InputFieldCaret> m_Caret;
    Ref<TextGenerator> m_CaretLayout;
    float m_BlinkStart = 0.0f;
    int m_ShownAnchor = -1;
    int m_ShownFocus = -1;
    bool m_ShownCaret = false;
    bool m_ShownFocused = false;
    std::u16string m_ShownUnits;
};

} // namespace Vantor
