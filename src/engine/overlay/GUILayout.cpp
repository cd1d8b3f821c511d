/*
 * Places controls without caller-given rectangles by running the same sequence of calls twice a
 * frame. In the layout pass each call records an entry in a tree of groups held in the shared
 * overlay state; SolveLayout then turns the tree into rectangles, and in the drawing pass each
 * call picks up the next recorded entry of its group and passes its rectangle to GUI. Matching
 * goes by order and kind alone, so both passes must make the same calls in the same order.
 * BeginLayoutPass has to come before the recording and SolveLayout between the two passes.
 */
#include "engine/overlay/GUILayout.h"

#include <algorithm>

#include "engine/overlay/OverlayState.h"

namespace Vantor {

using namespace OverlayDetail;
using Kind = LayoutEntry::Kind;

namespace {

// With no spacing of its own, a group's gaps come from its children's margins. These add up rather
// than overlap: two neighbours with margins of 4 stand 8 pixels apart.
constexpr float kSpacing = 0.0f;

// Outside the overlay's frame this is false, so calls made there take the drawing path and record
// nothing.
bool LayoutPass() {
    const State& state = GetState();
    return state.inFrame && state.type == GUIEventType::Layout;
}

bool IsGroup(Kind kind) {
    return kind == Kind::Vertical || kind == Kind::Horizontal || kind == Kind::Scroll;
}

// Options apply in the order given and a later one wins, with the opposite bound moved so that the
// minimum never passes the maximum. MaxWidth(80) followed by MinWidth(100) ends with both at 100;
// the other way round, both end at 80. Negative sizes count as 0.
void ApplyOptions(LayoutEntry& entry, GUILayoutOptions options) {
    for (const GUILayoutOption& option : options) {
        float v = std::max(0.0f, option.value);
        switch (option.kind) {
        case GUILayoutOption::Kind::Width:
            entry.minWidth = entry.maxWidth = entry.width = v;
            entry.fixedWidth = true;
            entry.stretchWidth = false;
            break;
        case GUILayoutOption::Kind::Height:
            entry.minHeight = entry.maxHeight = entry.height = v;
            entry.fixedHeight = true;
            entry.stretchHeight = false;
            break;
        case GUILayoutOption::Kind::MinWidth:
            entry.minWidth = v;
            entry.maxWidth = std::max(entry.maxWidth, v);
            break;
        case GUILayoutOption::Kind::MaxWidth:
            entry.maxWidth = v;
            entry.minWidth = std::min(entry.minWidth, v);
            break;
        case GUILayoutOption::Kind::MinHeight:
            entry.minHeight = v;
            entry.maxHeight = std::max(entry.maxHeight, v);
            break;
        case GUILayoutOption::Kind::MaxHeight:
            entry.maxHeight = v;
            entry.minHeight = std::min(entry.minHeight, v);
            break;
        case GUILayoutOption::Kind::ExpandWidth:
            entry.stretchWidth = option.value != 0.0f;
            break;
        case GUILayoutOption::Kind::ExpandHeight:
            entry.stretchHeight = option.value != 0.0f;
            break;
        }
    }
}

// When the bounds cross, the lower one wins: ClampTo(50, 80, 60) is 80. A child therefore keeps
// its minimum even where the room is smaller, and sticks out of its group.
float ClampTo(float value, float low, float high) {
    return std::min(std::max(value, low), std::max(low, high));
}

/// The group that calls add to; opens a screen-wide area when none is open.
GroupCursor& Current() {
    State& state = GetState();
    if (state.cursors.empty()) {
        // The implicit root is solved against the whole screen. The last member of its cursor
        // marks it as implicit, which is what stops EndGroup from popping it.
        if (LayoutPass()) {
            LayoutEntry root;
            root.kind = Kind::Vertical;
            root.stretchWidth = root.stretchHeight = true;
            state.entries.push_back(std::move(root));
            int index = static_cast<int>(state.entries.size()) - 1;
            state.areas.push_back(index);
            state.areaRects.push_back(Rect(0.0f, 0.0f, state.screen.x, state.screen.y));
            state.cursors.push_back({index, 0, true});
        } else {
            // Areas are paired by the order in which they open, explicit and implicit alike. One
            // that the layout pass did not open gets -1, and Next then answers -1 for whatever is
            // placed in it.
            int index = state.nextArea < state.areas.size() ? state.areas[state.nextArea] : -1;
            ++state.nextArea;
            state.cursors.push_back({index, 0, true});
        }
    }
    return state.cursors.back();
}

/// Layout pass: records an entry in the current group. Drawing pass: the next entry's index,
/// or -1 when the calls differ from the layout pass's.
int Next(LayoutEntry&& entry) {
    State& state = GetState();
    GroupCursor& cursor = Current();
    if (LayoutPass()) {
        state.entries.push_back(std::move(entry));
        int index = static_cast<int>(state.entries.size()) - 1;
        state.entries[cursor.entry].children.push_back(index);
        return index;
    }
    // A group that found no entry pushed -1 as its cursor. Its children end here too, so a
    // mismatch gives them empty rectangles instead of reading outside the entries.
    if (cursor.entry < 0 || cursor.entry >= static_cast<int>(state.entries.size())) {
        return -1;
    }
    const auto& children = state.entries[cursor.entry].children;
    if (cursor.next >= children.size()) {
        return -1;
    }
    // The cursor moves on even when the kinds differ, so one mismatched call loses its own place
    // but the calls after it stay in step with the recorded children.
    int index = children[cursor.next++];
    return state.entries[index].kind == entry.kind ? index : -1;
}

Rect RectOf(int index) {
    return index < 0 ? Rect() : GetState().entries[index].rect;
}

// Builds a control's entry in rising order of precedence: measured size, then the style's fixed
// sizes, then the caller's options. A fixed size sets minimum and maximum alike, which holds even
// a stretching style to it unless an option changes the bounds.
LayoutEntry ControlEntry(const GUIStyle& style, std::string_view text, GUILayoutOptions options) {
    LayoutEntry entry;
    Vector2 size = style.CalcSize(text);
    entry.width = size.x;
    entry.height = size.y;
    // Wrapping text may be squeezed down to its padding, since MeasureHeights later finds the
    // height for the narrower width. Other text keeps its full measured width as the minimum.
    entry.minWidth = style.wordWrap ? EdgesOf(style.padding).horizontal() : size.x;
    entry.minHeight = size.y;
    entry.stretchWidth = style.stretchWidth;
    entry.stretchHeight = style.stretchHeight;
    if (style.fixedWidth > 0.0f) {
        entry.minWidth = entry.maxWidth = style.fixedWidth;
        entry.fixedWidth = true;
    }
    if (style.fixedHeight > 0.0f) {
        entry.minHeight = entry.maxHeight = style.fixedHeight;
        entry.fixedHeight = true;
    }
    entry.margin = EdgesOf(style.margin);
    // The height of wrapped text depends on a width known only while solving, after this call has
    // returned. The text is therefore copied, because the caller's view may no longer be valid by
    // then.
    if (style.wordWrap) {
        entry.style = const_cast<GUIStyle*>(&style);
        entry.text = std::string(text);
    }
    ApplyOptions(entry, options);
    return entry;
}

/// Layout pass: an entry measured from its style and text. Drawing pass: its place.
Rect Place(const GUIStyle& style, std::string_view text, GUILayoutOptions options) {
    // The entry has no rectangle until SolveLayout has run, so the layout pass can only return an
    // empty one.
    if (LayoutPass()) {
        Next(ControlEntry(style, text, options));
        return Rect();
    }
    LayoutEntry probe;
    probe.kind = Kind::Control;
    return RectOf(Next(std::move(probe)));
}

// Opens a row or column inside the current group and makes it the group that later calls add to.
// The cursor is pushed even when no entry matched, so that the EndGroup that follows pops this
// group and not its parent.
void BeginGroup(Kind kind, GUIStyle* style, GUILayoutOptions options) {
    State& state = GetState();
    LayoutEntry entry;
    entry.kind = kind;
    if (style) {
        entry.padding = EdgesOf(style->padding);
        entry.margin = EdgesOf(style->margin);
    }
    entry.spacing = kSpacing;
    if (LayoutPass()) {
        // The options are a span over the caller's storage, while the solver needs them twice
        // after this call has ended, so the entry keeps its own copy.
        entry.options.assign(options.begin(), options.end());
    }
    int index = Next(std::move(entry));
    // The background is drawn on opening the group, before any child, so that it lies behind them.
    if (!LayoutPass() && index >= 0 && style && style->normal && style->normal->background) {
        GUI::Box(RectOf(index), "", style);
    }
    state.cursors.push_back({index, 0});
}

void EndGroup() {
    State& state = GetState();
    // The screen-wide area opened implicitly stays open for the pass.
    if (!state.cursors.empty() && !state.cursors.back().implicit) {
        state.cursors.pop_back();
    }
}

// Solving: widths bottom-up, then down; heights (which wrapped text takes from its width)
// bottom-up, then places down.

void MeasureWidths(int index) {
    State& state = GetState();
    LayoutEntry& entry = state.entries[index];
    if (!IsGroup(entry.kind)) {
        return;
    }
    float width = 0.0f, minWidth = 0.0f;
    // A scroll view always asks for the spare width; a row or column does so as soon as one child
    // does, which lets a stretching control deep in the tree widen the groups around it.
    bool stretch = entry.kind == Kind::Scroll;
    for (size_t i = 0; i < entry.children.size(); ++i) {
        int child = entry.children[i];
        MeasureWidths(child);
        const LayoutEntry& c = state.entries[child];
        float margins = static_cast<float>(c.margin.horizontal());
        if (entry.kind == Kind::Horizontal) {
            width += c.width + margins + (i > 0 ? entry.spacing : 0.0f);
            minWidth += c.minWidth + margins + (i > 0 ? entry.spacing : 0.0f);
        } else {
            width = std::max(width, c.width + margins);
            minWidth = std::max(minWidth, c.minWidth + margins);
        }
        stretch = stretch || c.stretchWidth;
    }
    float padding = static_cast<float>(entry.padding.horizontal());
    entry.width = width + padding;
    // A scroll view may shrink to its padding because its content can be scrolled. The width its
    // children need is kept in content.x, which AssignWidths uses as the lower limit for the
    // content.
    entry.minWidth = entry.kind == Kind::Scroll ? padding : minWidth + padding;
    entry.content.x = minWidth;
    entry.stretchWidth = stretch;
    // Only a starting value: MeasureHeights adds the children's wish to stretch vertically.
    entry.stretchHeight = entry.kind == Kind::Scroll;
    // Applied last so that the caller's sizes override the measured ones. Width(120) on a row
    // whose children want 200 fixes the row at 120, and AssignWidths then shrinks the children
    // towards their minima.
    ApplyOptions(entry, entry.options);
}

// Fixes the width of an entry and divides its inside among the children. It needs the minima,
// maxima and stretch flags left by MeasureWidths, and has to finish before MeasureHeights, which
// wraps text to the widths set here.
void AssignWidths(int index, float width) {
    State& state = GetState();
    LayoutEntry& entry = state.entries[index];
    entry.rect.width = width;
    if (!IsGroup(entry.kind) || entry.children.empty()) {
        return;
    }
    float inner = width - static_cast<float>(entry.padding.horizontal());
    if (entry.kind == Kind::Scroll) {
        // Content fills the view but is never narrower than its children's minimum. A view 200
        // wide with children needing 300 gets content 300 wide, which BeginScrollView later passes
        // on as the area to scroll over.
        inner = std::max(inner, entry.content.x);
        entry.content.x = inner;
    }
    std::vector<int> children = entry.children;
    if (entry.kind != Kind::Horizontal) {
        for (int child : children) {
            LayoutEntry& c = state.entries[child];
            float room = inner - static_cast<float>(c.margin.horizontal());
            // In a column each child has the full width to itself: a stretching one takes it all,
            // another keeps its own width if that fits. The clamp then applies the child's bounds,
            // so a large minimum can exceed the room.
            float w = c.stretchWidth ? room : std::min(c.width, room);
            AssignWidths(child, ClampTo(w, c.minWidth, c.maxWidth));
        }
        return;
    }
    // Room is what remains for the children themselves once spacing and margins are taken off.
    float room = inner - entry.spacing * static_cast<float>(children.size() - 1);
    std::vector<float> widths;
    float total = 0.0f;
    for (int child : children) {
        const LayoutEntry& c = state.entries[child];
        room -= static_cast<float>(c.margin.horizontal());
        widths.push_back(ClampTo(c.width, c.minWidth, c.maxWidth));
        total += widths.back();
    }
    // Growing takes several rounds because a child that reaches its maximum leaves part of its
    // share unused. With room 200 and two stretching children of 50, the first limited to 60,
    // round one gives 60 and 100, and round two gives the remaining 40 to the second. Less than
    // half a pixel left over ends the loop.
    if (total < room) {
        // What is left goes to the children that stretch, up to their maxima.
        for (int round = 0; round < 3 && total < room - 0.5f; ++round) {
            int open = 0;
            for (size_t i = 0; i < children.size(); ++i) {
                const LayoutEntry& c = state.entries[children[i]];
                open += c.stretchWidth && widths[i] < c.maxWidth ? 1 : 0;
            }
            if (open == 0) {
                break;
            }
            float share = (room - total) / static_cast<float>(open);
            for (size_t i = 0; i < children.size(); ++i) {
                const LayoutEntry& c = state.entries[children[i]];
                if (c.stretchWidth && widths[i] < c.maxWidth) {
                    float grown = std::min(c.maxWidth, widths[i] + share);
                    total += grown - widths[i];
                    widths[i] = grown;
                }
            }
        }
    } else if (total > room) {
        // Each child gives up width in proportion to what it has above its minimum. Widths 100 and
        // 50 with minima 40 and 50 in a room of 120 must lose 30 of the 60 available, so part is
        // 0.5 and they end at 70 and 50. With nothing to give they stay as they are and overflow.
        float give = 0.0f;
        for (size_t i = 0; i < children.size(); ++i) {
            give += widths[i] - state.entries[children[i]].minWidth;
        }
        float part = give > 0.0f ? std::min(1.0f, (total - room) / give) : 0.0f;
        for (size_t i = 0; i < children.size(); ++i) {
            widths[i] -= (widths[i] - state.entries[children[i]].minWidth) * part;
        }
    }
    for (size_t i = 0; i < children.size(); ++i) {
        AssignWidths(children[i], widths[i]);
    }
}

void MeasureHeights(int index) {
    State& state = GetState();
    LayoutEntry& entry = state.entries[index];
    if (!IsGroup(entry.kind)) {
        // Wrapped text is measured again at its assigned width, replacing the unwrapped height
        // from ControlEntry. A fixed height is left alone.
        if (entry.style && !entry.fixedHeight) {
            float h = entry.style->CalcHeight(entry.text, entry.rect.width);
            state.entries[index].height = ClampTo(h, 0.0f, state.entries[index].maxHeight);
            state.entries[index].minHeight =
                std::min(state.entries[index].minHeight, state.entries[index].height);
        }
        return;
    }
    float height = 0.0f, minHeight = 0.0f;
    for (size_t i = 0; i < entry.children.size(); ++i) {
        int child = entry.children[i];
        MeasureHeights(child);
        const LayoutEntry& c = state.entries[child];
        float margins = static_cast<float>(c.margin.vertical());
        if (state.entries[index].kind == Kind::Horizontal) {
            height = std::max(height, c.height + margins);
            minHeight = std::max(minHeight, c.minHeight + margins);
        } else {
            float gap = i > 0 ? state.entries[index].spacing : 0.0f;
            height += c.height + margins + gap;
            minHeight += c.minHeight + margins + gap;
        }
        state.entries[index].stretchHeight = state.entries[index].stretchHeight || c.stretchHeight;
    }
    LayoutEntry& group = state.entries[index];
    float padding = static_cast<float>(group.padding.vertical());
    if (group.kind == Kind::Scroll) {
        // The full content height is kept for scrolling, while the view itself may shrink down to
        // its padding.
        group.content.y = height;
        group.height = height + padding;
        group.minHeight = padding;
    } else {
        group.height = height + padding;
        group.minHeight = minHeight + padding;
    }
    // Height options once more, now that the content's height is known.
    if (!group.options.empty()) {
        // MeasureWidths already applied these options, but the height just computed overwrote
        // their effect. Applying them again also touches the width fields, so those are saved and
        // put back. With MaxHeight(50) and content 80 high, minimum and maximum become 50 and the
        // clamp brings the height to 50.
        float keepW = group.width, keepMinW = group.minWidth, keepMaxW = group.maxWidth;
        bool keepStretchW = group.stretchWidth;
        ApplyOptions(group, group.options);
        group.width = keepW;
        group.minWidth = keepMinW;
        group.maxWidth = keepMaxW;
        group.stretchWidth = keepStretchW;
        group.height = ClampTo(group.height, group.minHeight, group.maxHeight);
    }
}

// Sets the final position and height of an entry, then places its children from the top left,
// using the widths from AssignWidths and the heights from MeasureHeights.
void PlaceEntries(int index, float x, float y, float height) {
    State& state = GetState();
    LayoutEntry& entry = state.entries[index];
    entry.rect.x = x;
    entry.rect.y = y;
    entry.rect.height = height;
    if (!IsGroup(entry.kind) || entry.children.empty()) {
        return;
    }
    std::vector<int> children = entry.children;
    Kind kind = entry.kind;
    Edges padding = entry.padding;
    float spacing = entry.spacing;
    // Children of a scroll view are placed in the content's own coordinates, starting at 0,
    // because GUI::BeginScrollView receives a view rectangle with its origin there. Their room is
    // the content's height, not the visible part.
    float innerX = kind == Kind::Scroll ? 0.0f : x + static_cast<float>(padding.left);
    float innerY = kind == Kind::Scroll ? 0.0f : y + static_cast<float>(padding.top);
    float inner =
        kind == Kind::Scroll ? entry.content.y : height - static_cast<float>(padding.vertical());
    if (kind == Kind::Horizontal) {
        float at = innerX;
        for (int child : children) {
            const LayoutEntry& c = state.entries[child];
            float room = inner - static_cast<float>(c.margin.vertical());
            // Across a row each child is sized alone: it fills the row's height if it stretches,
            // otherwise it keeps its own height where that fits.
            float h = c.stretchHeight ? room : std::min(c.height, room);
            h = ClampTo(h, c.minHeight, c.maxHeight);
            float w = c.rect.width;
            PlaceEntries(child, at + static_cast<float>(c.margin.left),
                         innerY + static_cast<float>(c.margin.top), h);
            at += w + static_cast<float>(c.margin.horizontal()) + spacing;
        }
        return;
    }
    std::vector<float> heights;
    float total = 0.0f;
    float room = inner - spacing * static_cast<float>(children.size() - 1);
    for (int child : children) {
        const LayoutEntry& c = state.entries[child];
        room -= static_cast<float>(c.margin.vertical());
        heights.push_back(ClampTo(c.height, c.minHeight, c.maxHeight));
        total += heights.back();
    }
    // Spare height in a column is shared out just as AssignWidths shares width in a row, again in
    // up to three rounds because of the maxima.
    if (total < room) {
        for (int round = 0; round < 3 && total < room - 0.5f; ++round) {
            int open = 0;
            for (size_t i = 0; i < children.size(); ++i) {
                const LayoutEntry& c = state.entries[children[i]];
                open += c.stretchHeight && heights[i] < c.maxHeight ? 1 : 0;
            }
            if (open == 0) {
                break;
            }
            float share = (room - total) / static_cast<float>(open);
            for (size_t i = 0; i < children.size(); ++i) {
                const LayoutEntry& c = state.entries[children[i]];
                if (c.stretchHeight && heights[i] < c.maxHeight) {
                    float grown = std::min(c.maxHeight, heights[i] + share);
                    total += grown - heights[i];
                    heights[i] = grown;
                }
            }
        }
    } else if (total > room && kind != Kind::Scroll) {
        // Heights shrink in proportion to what each child has above its minimum. Scroll views are
        // excluded, as their content is meant to be taller than the view.
        float give = 0.0f;
        for (size_t i = 0; i < children.size(); ++i) {
            give += heights[i] - state.entries[children[i]].minHeight;
        }
        float part = give > 0.0f ? std::min(1.0f, (total - room) / give) : 0.0f;
        for (size_t i = 0; i < children.size(); ++i) {
            heights[i] -= (heights[i] - state.entries[children[i]].minHeight) * part;
        }
    }
    float at = innerY;
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutEntry& c = state.entries[children[i]];
        PlaceEntries(children[i], innerX + static_cast<float>(c.margin.left),
                     at + static_cast<float>(c.margin.top), heights[i]);
        at += heights[i] + static_cast<float>(c.margin.vertical()) + spacing;
    }
}

} // namespace

namespace OverlayDetail {

// Drops the previous frame's tree. The layout pass never advances nextArea, so the value reset
// here is still 0 when the drawing pass starts pairing areas.
void BeginLayoutPass() {
    State& state = GetState();
    state.entries.clear();
    state.cursors.clear();
    state.areas.clear();
    state.areaRects.clear();
    state.nextArea = 0;
}

// Solves each area separately, in the order width before height that wrapped text depends on.
// Roots are placed at 0, 0 because BeginArea opens a GUI group that moves its controls to the
// area's position.
void SolveLayout() {
    State& state = GetState();
    for (size_t i = 0; i < state.areas.size(); ++i) {
        int root = state.areas[i];
        Rect area = state.areaRects[i];
        MeasureWidths(root);
        AssignWidths(root, area.width);
        MeasureHeights(root);
        PlaceEntries(root, 0.0f, 0.0f, area.height);
    }
    // Groups left open by the layout pass must not leak into the drawing pass, which opens them
    // anew. The entries and areas stay, since that pass reads its rectangles from them.
    state.cursors.clear();
}

} // namespace OverlayDetail

void GUILayout::Label(std::string_view text, GUIStyle* style, GUILayoutOptions options) {
    GUIStyle& look = style ? *style : *GUI::skin()->label;
    Rect rect = Place(look, text, options);
    if (!LayoutPass()) {
        GUI::Label(rect, text, &look);
    }
}

void GUILayout::Box(std::string_view text, GUIStyle* style, GUILayoutOptions options) {
    GUIStyle& look = style ? *style : *GUI::skin()->box;
    Rect rect = Place(look, text, options);
    if (!LayoutPass()) {
        GUI::Box(rect, text, &look);
    }
}

bool GUILayout::Button(std::string_view text, GUIStyle* style, GUILayoutOptions options) {
    GUIStyle& look = style ? *style : *GUI::skin()->button;
    Rect rect = Place(look, text, options);
    // Unlike a label, a control with a result goes to GUI in both passes, with an empty rectangle
    // in the layout pass.
    return GUI::Button(rect, text, &look);
}

bool GUILayout::Toggle(bool value, std::string_view text, GUIStyle* style,
                       GUILayoutOptions options) {
    GUIStyle& look = style ? *style : *GUI::skin()->toggle;
    Rect rect = Place(look, text, options);
    return GUI::Toggle(rect, value, text, &look);
}

std::string GUILayout::TextField(std::string_view text, int maxLength, GUIStyle* style,
                                 GUILayoutOptions options) {
    GUIStyle& look = style ? *style : *GUI::skin()->textField;
    // An empty field is as tall as a line of text.
    Rect rect = Place(look, text.empty() ? std::string_view(" ") : text, options);
    // The space serves only to measure the line height; the control receives the caller's own
    // text, so an empty field stays empty.
    return GUI::TextField(rect, text, maxLength, &look);
}

std::string GUILayout::TextArea(std::string_view text, int maxLength, GUIStyle* style,
                                GUILayoutOptions options) {
    GUIStyle& look = style ? *style : *GUI::skin()->textArea;
    Rect rect = Place(look, text.empty() ? std::string_view(" ") : text, options);
    return GUI::TextArea(rect, text, maxLength, &look);
}

// The gap runs along the direction of the enclosing group: Space(10) is 10 wide in a row and 10
// high in a column. Equal minimum and maximum keep it from growing or shrinking, and the zero
// maximum across keeps it from adding thickness.
void GUILayout::Space(float pixels) {
    State& state = GetState();
    LayoutEntry entry;
    entry.kind = Kind::Space;
    if (LayoutPass()) {
        bool across = state.entries[Current().entry].kind == Kind::Horizontal;
        pixels = std::max(0.0f, pixels);
        (across ? entry.width : entry.height) = pixels;
        (across ? entry.minWidth : entry.minHeight) = pixels;
        (across ? entry.maxWidth : entry.maxHeight) = pixels;
        (across ? entry.maxHeight : entry.maxWidth) = 0.0f;
    }
    Next(std::move(entry));
}

// Stretches along the enclosing group without an upper limit of its own, so it shares the spare
// room with any stretching siblings. It also makes the enclosing group stretch, through the flags
// the solver passes upwards.
void GUILayout::FlexibleSpace() {
    State& state = GetState();
    LayoutEntry entry;
    entry.kind = Kind::Space;
    if (LayoutPass()) {
        bool across = state.entries[Current().entry].kind == Kind::Horizontal;
        (across ? entry.stretchWidth : entry.stretchHeight) = true;
        (across ? entry.maxHeight : entry.maxWidth) = 0.0f;
    }
    Next(std::move(entry));
}

void GUILayout::BeginHorizontal(GUIStyle* style, GUILayoutOptions options) {
    BeginGroup(Kind::Horizontal, style, options);
}

void GUILayout::EndHorizontal() {
    EndGroup();
}

void GUILayout::BeginVertical(GUIStyle* style, GUILayoutOptions options) {
    BeginGroup(Kind::Vertical, style, options);
}

void GUILayout::EndVertical() {
    EndGroup();
}

Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, GUIStyle* style,
                                   GUILayoutOptions options) {
    State& state = GetState();
    GUIStyle& look = style ? *style : *GUI::skin()->scrollView;
    LayoutEntry entry;
    entry.kind = Kind::Scroll;
    entry.padding = EdgesOf(look.padding);
    entry.margin = EdgesOf(look.margin);
    if (LayoutPass()) {
        entry.options.assign(options.begin(), options.end());
    }
    int index = Next(std::move(entry));
    Rect rect = RectOf(index);
    // Measured by the solver, so the real content size is available only in the drawing pass.
    Vector2 content = index >= 0 ? state.entries[index].content : Vector2();
    Vector2 scroll =
        GUI::BeginScrollView(rect, scrollPosition, Rect(0.0f, 0.0f, content.x, content.y), &look);
    state.cursors.push_back({index, 0});
    // During the layout pass there is no content size yet to limit the position against, so the
    // caller's value goes back unchanged.
    return LayoutPass() ? scrollPosition : scroll;
}

void GUILayout::EndScrollView() {
    EndGroup();
    GUI::EndScrollView();
}

// Starts a separate tree whose size is the given rectangle, whatever group is open around it. Once
// EndArea pops it, later calls continue in that outer group.
void GUILayout::BeginArea(Rect screenRect, GUIStyle* style) {
    State& state = GetState();
    if (LayoutPass()) {
        LayoutEntry root;
        root.kind = Kind::Vertical;
        if (style) {
            root.padding = EdgesOf(style->padding);
        }
        state.entries.push_back(std::move(root));
        int index = static_cast<int>(state.entries.size()) - 1;
        state.areas.push_back(index);
        state.areaRects.push_back(screenRect);
        state.cursors.push_back({index, 0});
    } else {
        int index = state.nextArea < state.areas.size() ? state.areas[state.nextArea] : -1;
        ++state.nextArea;
        // The background has to be drawn before GUI::BeginGroup, because screenRect is in the
        // outer coordinates and would be shifted a second time inside the group.
        if (style) {
            GUI::Box(screenRect, "", style);
        }
        state.cursors.push_back({index, 0});
    }
    GUI::BeginGroup(screenRect);
}

void GUILayout::EndArea() {
    EndGroup();
    GUI::EndGroup();
}

} // namespace Vantor
