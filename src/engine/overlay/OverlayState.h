#pragma once

// The overlay's frame state, shared by the placed and the automatic controls. Only this folder's
// .cpp files include it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/overlay/GUI.h"
#include "engine/overlay/GUILayout.h"
#include "engine/text/TextGenerator.h"

namespace Vantor::OverlayDetail {

/// A style's edges as plain numbers (a missing one is none).
struct Edges {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;

    float horizontal() const noexcept { return left + right; }
    float vertical() const noexcept { return top + bottom; }
    /// The rectangle shrunk by the edges (y grows downward).
    Rect Remove(Rect rect) const noexcept {
        return Rect(rect.x + left, rect.y + top, std::max(0.0f, rect.width - horizontal()),
                    std::max(0.0f, rect.height - vertical()));
    }
};

inline Edges EdgesOf(const Ref<RectOffset>& offset) {
    if (!offset) {
        return {};
    }
    return {static_cast<float>(offset->left), static_cast<float>(offset->right),
            static_cast<float>(offset->top), static_cast<float>(offset->bottom)};
}

/// One thing to draw, in overlay coordinates, clipped to `clip`.
struct DrawCommand {
    Ref<Texture> texture; ///< Null for text: the font's atlas.
    Rect clip;
    Rect rect;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color32 color{255, 255, 255, 255};
    int generator = -1; ///< Text: the generator that lays it out at submit time.
    std::string text;
    TextGenerationSettings settings;
};

/// One place of the automatic layout: a control, a space or a group of places.
struct LayoutEntry {
    enum class Kind { Control, Space, Vertical, Horizontal, Scroll };
    Kind kind = Kind::Control;
    float minWidth = 0.0f, maxWidth = 1e9f, minHeight = 0.0f, maxHeight = 1e9f;
    float width = 0.0f, height = 0.0f; ///< Preferred, then assigned.
    bool stretchWidth = false, stretchHeight = false;
    bool fixedWidth = false, fixedHeight = false;
    Edges margin;
    Edges padding;
    float spacing = 0.0f;
    Ref<GUIStyle> style; ///< For a height that follows the width (wrapped text).
    std::string text;
    /// A group's own size rules, applied once its children are measured.
    std::vector<GUILayoutOption> options;
    std::vector<int> children;
    Vector2 content; ///< A scroll view's content size.
    Rect rect;       ///< Relative to the enclosing area or scroll view's content.
};

/// Where the drawing pass is in a group of the layout.
struct GroupCursor {
    int entry = -1; ///< -1: a group that the layout pass did not have.
    size_t next = 0;
    bool implicit = false; ///< The screen-wide area that the first call opens.
};

struct ScrollFrame {
    int id = 0;
    Rect viewport; ///< In overlay coordinates.
    Vector2 scroll;
    Vector2 content;
    Vector2 offset;
    Rect clip;
};

/// A measurement kept from the last pass, so that unchanged texts are not laid out again.
struct MeasureSlot {
    TextGenerator generator;
    std::string text;
    TextGenerationSettings settings;
    Vector2 size;
    bool valid = false;
};

struct State {
    Ref<GUISkin> builtinSkin;
    Ref<GUISkin> skin;
    Color color = Color::white;
    bool enabled = true;
    bool changed = false;
    Ref<RenderTexture> target;
    int stageHandler = 0;

    // The pass.
    GUIEventType type = GUIEventType::Repaint;
    bool inFrame = false;
    Vector2 screen;
    int nextId = 1;

    // The pointer and the keyboard, read once a frame.
    Vector2 mouse;
    Vector2 lastMouse;
    Vector2 mouseDelta;
    bool pressed = false;  ///< Went down this frame.
    bool released = false; ///< Went up this frame.
    bool held = false;
    bool pressTaken = false;
    bool focusTaken = false;
    Vector2 wheel;
    std::string typed;
    int hotControl = 0;
    int keyboardControl = 0;
    bool textInputOn = false; ///< Whether the input source was asked for typed text.
    Rect focusedField;        ///< The field with the keyboard, in overlay coordinates.

    // Placement and clipping.
    Vector2 offset;
    Rect clip;
    std::vector<std::pair<Vector2, Rect>> groups;
    std::vector<ScrollFrame> scrolls;

    // Drawing.
    std::vector<DrawCommand> commands;
    std::vector<std::unique_ptr<TextGenerator>> generators;
    size_t nextGenerator = 0;
    std::vector<std::unique_ptr<MeasureSlot>> measurers;
    size_t nextMeasurer = 0;
    MeasureSlot scratch; ///< For measurements outside the overlay's frame.
    Ref<Mesh> mesh;
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    // The automatic layout.
    std::vector<LayoutEntry> entries;
    std::vector<GroupCursor> cursors;
    std::vector<int> areas; ///< Root entries, one per area, in call order.
    std::vector<Rect> areaRects;
    size_t nextArea = 0;
};

State& GetState();
/// The font and size that a style's text uses.
TextGenerationSettings TextSettings(const GUIStyle& style, Color color);
/// The size of a text laid out with the settings (width unbounded when the settings' width is
/// 0), remembered for the n-th measurement of a pass, so that unchanged texts cost nothing.
Vector2 Measure(std::string_view text, const TextGenerationSettings& settings);
/// Begins and ends the automatic layout of a pass; `Solve` places what the layout pass held.
void BeginLayoutPass();
void SolveLayout();

} // namespace Vantor::OverlayDetail
