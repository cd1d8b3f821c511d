/*
 * Edits a line or block of text from key presses and pasted strings, and draws its caret or
 * selection highlight. The text lives as UTF-16 units in m_Units, with m_Anchor and m_Focus as
 * offsets into them; an equal pair is a plain caret. Editing steps change those units first, then
 * Changed derives m_Text, refreshes the label and caret, and tells listeners. While the field is
 * focused, each selected-update reads the keys and ends in RefreshCaret, which marks a separate
 * caret graphic dirty when its look changes. That graphic calls back into PopulateCaret to build
 * its boxes.
 */
#include "engine/canvas/InputField.h"

#include <algorithm>

#include <cmath>

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/os/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextGenerator.h"

namespace Vantor {

namespace {

// Code points above U+FFFF take two UTF-16 units, a high one then a low one: U+1F600 is D83D DE00.
// Caret moves and deletions use these tests to keep such a pair whole.
bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Gives one or two units for a code point. Callers compare the size of the result with the
// character limit, which therefore counts UTF-16 units and not characters.
std::u16string Units(char32_t c) {
    std::string utf8;
    AppendUtf8(utf8, c);
    return ToUtf16(utf8);
}

/// Copies where a rectangle sits, writing only what differs.
void Follow(RectTransform& follower, const RectTransform& leader) {
    // Anchors, size and position are relative to the parent, so copying them lines the two up when
    // both share one parent. EnsureCaret sees to that before it calls this.
    if (follower.anchorMin() != leader.anchorMin()) {
        follower.SetAnchorMin(leader.anchorMin());
    }
    if (follower.anchorMax() != leader.anchorMax()) {
        follower.SetAnchorMax(leader.anchorMax());
    }
    if (follower.pivot() != leader.pivot()) {
        follower.SetPivot(leader.pivot());
    }
    if (follower.sizeDelta() != leader.sizeDelta()) {
        follower.SetSizeDelta(leader.sizeDelta());
    }
    if (follower.anchoredPosition() != leader.anchoredPosition()) {
        follower.SetAnchoredPosition(leader.anchoredPosition());
    }
    if (follower.localScale() != leader.localScale()) {
        follower.SetLocalScale(leader.localScale());
    }
    if (follower.localRotation() != leader.localRotation()) {
        follower.SetLocalRotation(leader.localRotation());
    }
}

void AddBox(VertexHelper& helper, float x0, float y0, float x1, float y1, Color color) {
    // Indices are relative to the vertices already in the helper, so a selection over several
    // lines can add one box after another to the same mesh.
    int first = helper.currentVertCount();
    Color32 tint(color);
    helper.AddVert(Vector3(x0, y0, 0.0f), tint, Vector4(0, 0, 0, 0));
    helper.AddVert(Vector3(x0, y1, 0.0f), tint, Vector4(0, 1, 0, 0));
    helper.AddVert(Vector3(x1, y1, 0.0f), tint, Vector4(1, 1, 0, 0));
    helper.AddVert(Vector3(x1, y0, 0.0f), tint, Vector4(1, 0, 0, 0));
    helper.AddTriangle(first, first + 1, first + 2);
    helper.AddTriangle(first + 2, first + 3, first);
}

} // namespace

// --- The caret's graphic ---------------------------------------------------------------------

InputField* InputFieldCaret::owner() const {
    return m_Owner.TryGet();
}

void InputFieldCaret::SetOwner(InputField* field) {
    m_Owner = field;
    SetVerticesDirty();
}

// Clears first, so a field that is gone, unfocused or in the dark half of a blink leaves an empty
// mesh and nothing stays on screen.
void InputFieldCaret::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    if (InputField* field = m_Owner.TryGet()) {
        field->PopulateCaret(helper);
    }
}

InputFieldCaret* InputField::caretGraphic() const {
    return m_Caret.TryGet();
}

void InputField::EnsureCaret() {
    Text* label = m_TextComponent.TryGet();
    RectTransform* labelRect = label ? label->rectTransform() : nullptr;
    // The caret becomes a sibling of the label, so a label without a parent has nowhere to put it
    // and nothing is created.
    if (!labelRect || !labelRect->parent()) {
        return;
    }
    InputFieldCaret* caret = m_Caret.TryGet();
    // Built on first need and kept in m_Caret; later calls reuse it and just bring its place up to
    // date.
    if (!caret) {
        Ref<GameObject> object = GameObject::Create(gameObject()->name + " Input Caret");
        object->AddComponent<RectTransform>();
        // Keeps a layout group on the shared parent from giving the caret a slot of its own and
        // shifting the label.
        object->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        caret = object->AddComponent<InputFieldCaret>();
        // The caret covers the same rectangle as the label, so it must not take the pointer hits
        // meant for what lies beneath.
        caret->SetRaycastTarget(false);
        caret->SetOwner(this);
        m_Caret = caret;
    }
    Transform* caretTransform = caret->transform();
    if (caretTransform->parent() != labelRect->parent()) {
        caretTransform->SetParent(labelRect->parent(), false);
    }
    // Just above the text, so that the caret and the highlight draw over it.
    int above = labelRect->GetSiblingIndex() + 1;
    if (caretTransform->GetSiblingIndex() != above - 1 &&
        caretTransform->GetSiblingIndex() != above) {
        caretTransform->SetSiblingIndex(above);
    }
    Follow(*caret->rectTransform(), *labelRect);
    // OnDisable switches the caret object off; this brings it back when the field is focused
    // again.
    if (!caret->gameObject()->activeSelf()) {
        caret->gameObject()->SetActive(true);
    }
}

// A selection hides the caret, since the highlight takes its place. A blink rate of zero or less
// gives a steady caret, which also avoids dividing by zero below.
bool InputField::caretVisible() const {
    if (!m_Focused || HasSelection()) {
        return false;
    }
    if (caretBlinkRate <= 0.0f) {
        return true;
    }
    // The rate is in blinks per second, and the caret shows for the first half of each period. At
    // a rate of 2 the period is 0.5 s: on for 0.25 s, off for 0.25 s.
    float period = 1.0f / caretBlinkRate;
    return std::fmod(Time::unscaledTime() - m_BlinkStart, period) < period * 0.5f;
}

// Compares the present state with the one last drawn and marks the mesh dirty just when they
// differ, so it is cheap to call on every update. Losing focus counts as a difference, which is
// how the old caret gets wiped.
void InputField::RefreshCaret() {
    if (m_Focused) {
        EnsureCaret();
    }
    InputFieldCaret* caret = m_Caret.TryGet();
    if (!caret) {
        return;
    }
    if (m_Anchor != m_ShownAnchor || m_Focus != m_ShownFocus || m_Units != m_ShownUnits ||
        m_Focused != m_ShownFocused) {
        // The caret shows at once wherever it moves to.
        m_BlinkStart = Time::unscaledTime();
        m_ShownAnchor = m_Anchor;
        m_ShownFocus = m_Focus;
        m_ShownUnits = m_Units;
        m_ShownFocused = m_Focused;
        m_ShownCaret = caretVisible();
        caret->SetVerticesDirty();
        return;
    }
    // Nothing moved, so the blink alone can change the picture, and the mesh is rebuilt twice a
    // period at most.
    bool visible = caretVisible();
    if (visible != m_ShownCaret) {
        m_ShownCaret = visible;
        caret->SetVerticesDirty();
    }
}

// Turns an offset in m_Units into one in the text the label shows. They differ for masked fields,
// where a surrogate pair becomes a single mask character. With a one-unit mask, offset 3 in "a", a
// pair and "b" lies after two characters and gives 2.
int InputField::ShownIndex(int position) const {
    if (m_ContentType != ContentType::Password && m_ContentType != ContentType::Pin) {
        return position;
    }
    int characters = 0;
    for (int i = 0; i < position && i < static_cast<int>(m_Units.size()); ++i) {
        if (!IsLowSurrogate(m_Units[i])) {
            ++characters;
        }
    }
    // The mask itself may be a pair, so each hidden character counts for as many units as the mask
    // takes.
    return characters * static_cast<int>(ToUtf16(asteriskChar()).size());
}

// Lays the label's text out again with the label's own settings, so the positions match what is
// drawn, then adds one caret box or one highlight box per line.
void InputField::PopulateCaret(VertexHelper& helper) {
    Text* label = m_TextComponent.TryGet();
    RectTransform* labelRect = label ? label->rectTransform() : nullptr;
    bool selecting = HasSelection();
    if (!m_Focused || !labelRect || !label->font() || (!selecting && !caretVisible())) {
        return;
    }
    if (!m_CaretLayout) {
        m_CaretLayout = MakeRef<TextGenerator>();
    }
    Rect area = labelRect->rect();
    TextGenerationSettings settings = label->GetGenerationSettings(area.size());
    // When the layout fails there are no positions to rely on, so nothing is drawn.
    if (!m_CaretLayout->PopulateWithErrors(label->text(), settings, label)) {
        return;
    }
    float unitsPerPixel = 1.0f / label->pixelsPerUnit();
    const std::vector<UICharInfo>& chars = m_CaretLayout->characters();
    const std::vector<UILineInfo>& lines = m_CaretLayout->lines();
    int count = static_cast<int>(chars.size());
    Vector2 pivot = Text::GetTextAnchorPivot(label->alignment());
    // The x where an empty line begins under the label's alignment. With xMin -50, width 100 and a
    // centred pivot of 0.5 it is 0.
    float alignedX = area.xMin() + area.width * pivot.x;

    auto lineOf = [&](int index) {
        int line = 0;
        for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
            if (lines[l].startCharIdx <= index) {
                line = l;
            }
        }
        return line;
    };
    // Where a caret before the unit at `index` stands, in canvas units.
    auto xAt = [&](int index, int line) {
        // An index within the line uses the left edge of its character. The start of the next line
        // does not count as within this one.
        if (index < count &&
            (line + 1 >= static_cast<int>(lines.size()) || index < lines[line + 1].startCharIdx)) {
            return chars[index].cursorPos.x * unitsPerPixel;
        }
        int last = index - 1;
        if (last >= 0 && last < count && last >= lines[line].startCharIdx) {
            return (chars[last].cursorPos.x + chars[last].charWidth) * unitsPerPixel;
        }
        return alignedX;
    };
    auto lineBox = [&](int line, float& top, float& bottom) {
        // Empty text has no lines to measure, so the box is one font size high, placed by the
        // vertical alignment. For yMin -15, height 30, pivot 0.5 and size 20, top is 10 and bottom
        // is -10.
        if (lines.empty()) {
            float size = static_cast<float>(label->fontSize());
            top = area.yMin() + area.height * pivot.y + size * (1.0f - pivot.y);
            bottom = top - size;
            return;
        }
        top = lines[line].topY * unitsPerPixel;
        bottom = (lines[line].topY - static_cast<float>(lines[line].height)) * unitsPerPixel;
    };

    if (!selecting) {
        // The label may hold fewer characters than the offset suggests, so the index is held to
        // the layout's count.
        int index = std::min(ShownIndex(m_Focus), count);
        int line = lineOf(index);
        float top = 0.0f;
        float bottom = 0.0f;
        lineBox(line, top, bottom);
        float x = lines.empty() ? alignedX : xAt(index, line);
        Color color = customCaretColor ? caretColor : label->color();
        // At least one unit wide, so a caretWidth of zero or less still shows a caret.
        AddBox(helper, x, bottom, x + static_cast<float>(std::max(caretWidth, 1)), top, color);
        return;
    }
    // The selection may have been made backwards, so the ends are put in order first.
    int start = std::min(ShownIndex(std::min(m_Anchor, m_Focus)), count);
    int end = std::min(ShownIndex(std::max(m_Anchor, m_Focus)), count);
    int firstLine = lineOf(start);
    int lastLine = lineOf(end);
    // Each line gets its own box. With lines starting at 0, 5 and 9, a selection from 3 to 10
    // gives 3 to 5, 5 to 9 and 9 to 10.
    for (int line = firstLine; line <= lastLine && !lines.empty(); ++line) {
        int lineStart = lines[line].startCharIdx;
        int lineEnd =
            line + 1 < static_cast<int>(lines.size()) ? lines[line + 1].startCharIdx : count;
        float x0 = xAt(line == firstLine ? start : lineStart, line);
        float x1 = xAt(line == lastLine ? end : lineEnd, line);
        // A line with nothing selected on it, such as the last one when the selection ends at its
        // start, has no width and gets no box.
        if (x1 <= x0) {
            continue;
        }
        float top = 0.0f;
        float bottom = 0.0f;
        lineBox(line, top, bottom);
        AddBox(helper, x0, bottom, x1, top, selectionColor);
    }
}

Text* InputField::textComponent() const {
    return m_TextComponent.TryGet();
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    // Zero means no limit, and negative values become zero. The present text is filtered again, so
    // a lower limit cuts it at once and listeners hear of it.
    m_CharacterLimit = std::max(0, limit);
    Set(m_Text, true);
}

void InputField::SetContentType(ContentType type) {
    // Text that breaks the new rules loses the offending characters straight away, with a callback
    // if it changed.
    m_ContentType = type;
    Set(m_Text, true);
}

std::string InputField::asteriskChar() const {
    std::string text;
    AppendUtf8(text, m_AsteriskChar);
    return text;
}

void InputField::SetAsteriskChar(const std::string& c) {
    std::string valid = MakeValidUtf8(c);
    size_t at = 0;
    // Just the first character of the string is used as the mask. An empty string falls back to an
    // asterisk, as there would be nothing to decode.
    m_AsteriskChar = valid.empty() ? U'*' : DecodeUtf8(valid, at);
    UpdateLabel();
}

// The end of the text is a valid position, being where the caret stands after the last character.
int InputField::Clamp(int position) const {
    int clamped = std::clamp(position, 0, static_cast<int>(m_Units.size()));
    // Never between the halves of a surrogate pair.
    if (clamped > 0 && clamped < static_cast<int>(m_Units.size()) &&
        IsLowSurrogate(m_Units[clamped]) && IsHighSurrogate(m_Units[clamped - 1])) {
        --clamped;
    }
    return clamped;
}

// The caret setters leave the drawing alone; the next RefreshCaret notices the new offsets.
void InputField::SetCaretPosition(int position) {
    m_Anchor = m_Focus = Clamp(position);
}

void InputField::SetSelectionAnchorPosition(int position) {
    m_Anchor = Clamp(position);
}

void InputField::SetSelectionFocusPosition(int position) {
    m_Focus = Clamp(position);
}

std::string InputField::SelectedText() const {
    // Masked fields give an empty string, so copy and cut do not put the hidden text on the
    // clipboard.
    if (m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin) {
        return "";
    }
    int start = std::min(m_Anchor, m_Focus);
    int end = std::max(m_Anchor, m_Focus);
    return ToUtf8(std::u16string_view(m_Units).substr(start, end - start));
}

// Judges a character against the text now in m_Units, so the answer depends on what is already
// there: a minus sign must come first and be the sole one, and a decimal number takes one point.
bool InputField::IsValidChar(char32_t c, int position) const {
    if (c == 0 || c == U'\t' || (c == U'\n' && !multiLine())) {
        return false;
    }
    switch (m_ContentType) {
    case ContentType::IntegerNumber:
        return (c >= U'0' && c <= U'9') ||
               (c == U'-' && position == 0 && m_Units.find(u'-') == std::u16string::npos);
    case ContentType::DecimalNumber:
        if (c >= U'0' && c <= U'9') {
            return true;
        }
        if (c == U'-') {
            return position == 0 && m_Units.find(u'-') == std::u16string::npos;
        }
        return c == U'.' && m_Units.find(u'.') == std::u16string::npos;
    case ContentType::Pin:
        return c >= U'0' && c <= U'9';
    case ContentType::Alphanumeric:
        return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    }
    return true;
}

std::string InputField::Filter(const std::string& text) const {
    // Built up one character at a time, as typing would, so that the content rules see what
    // comes before each character.
    InputField* self = const_cast<InputField*>(this);
    // IsValidChar looks at m_Units, so the real text is set aside while the filtered one grows
    // there. Filtering "1-2.3.4" as a decimal number drops the minus and the second point and
    // leaves "12.34".
    std::u16string kept = std::exchange(self->m_Units, {});
    std::string valid = MakeValidUtf8(text);
    for (size_t at = 0; at < valid.size();) {
        char32_t c = DecodeUtf8(valid, at);
        std::u16string units = Units(c);
        // Stops before a character that would not fit whole: with a limit of 3, two letters and a
        // surrogate pair keep just the letters.
        if (m_CharacterLimit > 0 &&
            self->m_Units.size() + units.size() > static_cast<size_t>(m_CharacterLimit)) {
            break;
        }
        if (IsValidChar(c, static_cast<int>(self->m_Units.size()))) {
            self->m_Units += units;
        }
    }
    std::string result = ToUtf8(self->m_Units);
    // The real text must go back before returning, since this method is const to its callers and
    // they go on to use m_Units.
    self->m_Units = std::move(kept);
    return result;
}

// The text passed in may be m_Text itself; it is filtered into a copy before m_Text is replaced.
void InputField::Set(const std::string& text, bool sendCallback) {
    std::string filtered = Filter(text);
    if (filtered == m_Text) {
        // The same text can still need a new label, as when the content type changes to Password
        // and the characters must turn into the mask. Listeners are not called.
        UpdateLabel();
        return;
    }
    m_Text = std::move(filtered);
    m_Units = ToUtf16(m_Text);
    // The offsets may lie beyond the new text, so they are clamped after m_Units is replaced and
    // before the caret is refreshed.
    m_Anchor = Clamp(m_Anchor);
    m_Focus = Clamp(m_Focus);
    Changed(sendCallback);
}

// Must follow any edit of m_Units, as m_Text stays stale until then. Listeners come last, so they
// find the text, label and caret already in step.
void InputField::Changed(bool sendCallback) {
    m_Text = ToUtf8(m_Units);
    UpdateLabel();
    RefreshCaret();
    if (sendCallback) {
        onValueChanged(m_Text);
    }
}

void InputField::UpdateLabel() {
    if (Graphic* placeholder = m_Placeholder.TryGet()) {
        placeholder->SetEnabled(m_Text.empty());
    }
    Text* label = m_TextComponent.TryGet();
    if (!label) {
        return;
    }
    if (m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin) {
        std::string stars;
        for (size_t i = 0; i < m_Units.size(); ++i) {
            // One mask character per code point, the same count ShownIndex relies on to place the
            // caret.
            if (!IsLowSurrogate(m_Units[i])) {
                AppendUtf8(stars, m_AsteriskChar);
            }
        }
        label->SetText(stars);
    } else {
        label->SetText(m_Text);
    }
}

void InputField::DeleteSelection() {
    int start = std::min(m_Anchor, m_Focus);
    int end = std::max(m_Anchor, m_Focus);
    m_Units.erase(start, end - start);
    m_Anchor = m_Focus = start;
}

void InputField::Insert(char32_t c) {
    if (InsertUnits(c)) {
        Changed(true);
    }
}

// Edits the units without updating m_Text or calling listeners; true tells the caller that Changed
// is due. Append uses this to gather many characters into one update.
bool InputField::InsertUnits(char32_t c) {
    if (readOnly) {
        return false;
    }
    std::u16string units = Units(c);
    // Selected units are about to be replaced, so they do not count towards the limit. With a
    // limit of 5, "hello" refuses another letter, but with two letters selected 3 are kept and one
    // more fits.
    size_t kept = m_Units.size() - static_cast<size_t>(std::abs(m_Anchor - m_Focus));
    if (m_CharacterLimit > 0 && kept + units.size() > static_cast<size_t>(m_CharacterLimit)) {
        return false;
    }
    int at = std::min(m_Anchor, m_Focus);
    // Checked before the selection is deleted, so a refused character leaves text and selection as
    // they were.
    if (!IsValidChar(c, at)) {
        return false;
    }
    DeleteSelection();
    m_Units.insert(static_cast<size_t>(m_Focus), units);
    m_Anchor = m_Focus = m_Focus + static_cast<int>(units.size());
    return true;
}

void InputField::Backspace() {
    if (EraseBefore()) {
        Changed(true);
    }
}

// Like InsertUnits, it leaves the call to Changed to its caller and returns whether anything was
// erased.
bool InputField::EraseBefore() {
    if (readOnly) {
        return false;
    }
    if (HasSelection()) {
        DeleteSelection();
    } else if (m_Focus > 0) {
        int from = m_Focus - 1;
        // Steps back over both halves of a pair. With the caret at 3 after a letter and a pair,
        // from goes from 2 to 1 and two units are erased.
        if (from > 0 && IsLowSurrogate(m_Units[from]) && IsHighSurrogate(m_Units[from - 1])) {
            --from;
        }
        m_Units.erase(from, m_Focus - from);
        m_Anchor = m_Focus = from;
    } else {
        return false;
    }
    return true;
}

void InputField::ForwardDelete() {
    if (readOnly) {
        return;
    }
    if (HasSelection()) {
        DeleteSelection();
    } else if (m_Focus < static_cast<int>(m_Units.size())) {
        int to = m_Focus + 1;
        if (to < static_cast<int>(m_Units.size()) && IsHighSurrogate(m_Units[m_Focus]) &&
            IsLowSurrogate(m_Units[to])) {
            ++to;
        }
        // The text after the caret closes up to it, so the offsets stay as they are.
        m_Units.erase(m_Focus, to - m_Focus);
    } else {
        return;
    }
    Changed(true);
}

void InputField::Move(int step, bool shift) {
    // Without shift, an arrow key first collapses the selection to the edge on its side and moves
    // no further. For a selection from 2 to 5, left gives 2 and right gives 5.
    if (!shift && HasSelection()) {
        m_Anchor = m_Focus = step < 0 ? std::min(m_Anchor, m_Focus) : std::max(m_Anchor, m_Focus);
        return;
    }
    int to = m_Focus + step;
    // Landing on the low half of a pair means being inside a character, so the step goes on in the
    // same direction. Clamp alone would pull a step to the right back to where it began.
    if (step < 0 && to > 0 && IsLowSurrogate(m_Units[to]) && IsHighSurrogate(m_Units[to - 1])) {
        --to;
    }
    if (step > 0 && to < static_cast<int>(m_Units.size()) && IsLowSurrogate(m_Units[to])) {
        ++to;
    }
    m_Focus = Clamp(to);
    // With shift held the anchor stays put, and the selection grows or shrinks from there.
    if (!shift) {
        m_Anchor = m_Focus;
    }
}

void InputField::MoveTextStart(bool shift) {
    m_Focus = 0;
    if (!shift) {
        m_Anchor = 0;
    }
}

void InputField::MoveTextEnd(bool shift) {
    m_Focus = static_cast<int>(m_Units.size());
    if (!shift) {
        m_Anchor = m_Focus;
    }
}

void InputField::SelectAll() {
    m_Anchor = 0;
    m_Focus = static_cast<int>(m_Units.size());
}

void InputField::Append(const std::string& input) {
    // The text, the label and the listeners are brought up to date once for the whole input,
    // not once a character: appending stays linear in the input's length.
    std::string valid = MakeValidUtf8(input);
    bool changed = false;
    for (size_t at = 0; at < valid.size();) {
        char32_t c = DecodeUtf8(valid, at);
        if (c == U'\b') {
            // The compound assignment always runs the call on its right, so later characters are
            // still applied after an earlier one has changed the text.
            changed |= EraseBefore();
        } else if (c == U'\n' || c == U'\r') {
            if (m_LineType == LineType::MultiLineNewline) {
                changed |= InsertUnits(U'\n');
            } else {
                // Pending edits are published first, because onSubmit passes m_Text. In a field
                // that submits on a line break, "ab", a break and "cd" submits "ab", ends the edit
                // and drops "cd".
                if (changed) {
                    Changed(true);
                }
                onSubmit(m_Text);
                DeactivateInputField();
                return;
            }
        } else {
            changed |= InsertUnits(c);
        }
    }
    if (changed) {
        Changed(true);
    }
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || m_Focused) {
        return;
    }
    m_Focused = true;
    // Selecting everything lets the first typed character replace the old text.
    SelectAll();
    RefreshCaret();
}

void InputField::DeactivateInputField() {
    if (!m_Focused) {
        return;
    }
    // Cleared before the listeners run, so a listener that deactivates the field again returns at
    // once and onEndEdit is not repeated.
    m_Focused = false;
    m_Anchor = m_Focus;
    RefreshCaret();
    onEndEdit(m_Text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    m_Units = ToUtf16(m_Text);
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling a focused field ends its edit, so onEndEdit still arrives.
    DeactivateInputField();
    if (InputFieldCaret* caret = m_Caret.TryGet()) {
        caret->gameObject()->SetActive(false);
    }
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    if (InputFieldCaret* caret = m_Caret.TryGet()) {
        // The caret is an object of its own under the label's parent, so it is destroyed here
        // explicitly.
        Destroy(caret->gameObject());
    }
    Selectable::OnDestroy();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSubmit(BaseEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_Focused) {
        return;
    }
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (control && Input::GetKeyDown(KeyCode::A)) {
        // The control shortcuts and the plain keys are separate branches, so a shortcut's letter
        // is not typed as well.
        SelectAll();
    } else if (control && Input::GetKeyDown(KeyCode::C)) {
        if (HasSelection()) {
            Clipboard::SetText(SelectedText());
        }
    } else if (control && Input::GetKeyDown(KeyCode::X)) {
        if (HasSelection() && !readOnly) {
            Clipboard::SetText(SelectedText());
            DeleteSelection();
            Changed(true);
        }
    } else if (control && Input::GetKeyDown(KeyCode::V)) {
        // Pasted text takes the same path as typing: the limit and content rules apply, and a line
        // break may submit.
        Append(Clipboard::GetText());
    } else {
        // Caret keys are handled before typed characters, so text from the same update goes in at
        // the new position.
        if (Input::GetKeyDown(KeyCode::LeftArrow)) {
            Move(-1, shift);
        }
        if (Input::GetKeyDown(KeyCode::RightArrow)) {
            Move(1, shift);
        }
        if (Input::GetKeyDown(KeyCode::Home)) {
            MoveTextStart(shift);
        }
        if (Input::GetKeyDown(KeyCode::End)) {
            MoveTextEnd(shift);
        }
        if (Input::GetKeyDown(KeyCode::Delete)) {
            ForwardDelete();
        }
        if (Input::GetKeyDown(KeyCode::Escape)) {
            DeactivateInputField();
        } else if (!control) {
            // Backspace has no key test here; it reaches Append as a '\b' in the input string.
            // Escape skips this step, so nothing is typed after the edit has ended.
            Append(Input::inputString());
        }
    }
    // Moves and selections do not refresh the caret themselves, and the blink needs a regular
    // check, so both are served here.
    RefreshCaret();
    eventData.Use();
}

} // namespace Vantor
