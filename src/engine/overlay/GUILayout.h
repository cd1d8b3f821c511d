#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/overlay/GUIStyle.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// A size rule for a control of the automatic layout.
struct GUILayoutOption {
    static void Describe(TypeBuilder<GUILayoutOption>& type);

    enum class Kind {
        Width = 0,
        Height = 1,
        MinWidth = 2,
        MaxWidth = 3,
        MinHeight = 4,
        MaxHeight = 5,
        ExpandWidth = 6,
        ExpandHeight = 7,
    };
    Kind kind = Kind::Width;
    float value = 0.0f;

    bool operator==(const GUILayoutOption&) const = default;
};

using GUILayoutOptions = std::span<const GUILayoutOption>;

/// The overlay's controls placed automatically: each takes the next place in its group, rows
/// (`BeginHorizontal`) or columns (`BeginVertical`, and the screen itself), sized by its content
/// and its options, so that the caller gives no rectangles.
class GUILayout {
public:
    static void Label(std::string_view text, GUIStyle* style = nullptr,
                      GUILayoutOptions options = {});
    static void Box(std::string_view text, GUIStyle* style = nullptr,
                    GUILayoutOptions options = {});
    static bool Button(std::string_view text, GUIStyle* style = nullptr,
                       GUILayoutOptions options = {});
    static bool Toggle(bool value, std::string_view text, GUIStyle* style = nullptr,
                       GUILayoutOptions options = {});
    static std::string TextField(std::string_view text, int maxLength = 0,
                                 GUIStyle* style = nullptr, GUILayoutOptions options = {});
    static std::string TextArea(std::string_view text, int maxLength = 0, GUIStyle* style = nullptr,
                                GUILayoutOptions options = {});
    static void Space(float pixels);
    /// Room that takes what the others leave.
    static void FlexibleSpace();

    static void BeginHorizontal(GUIStyle* style = nullptr, GUILayoutOptions options = {});
    static void EndHorizontal();
    static void BeginVertical(GUIStyle* style = nullptr, GUILayoutOptions options = {});
    static void EndVertical();
    /// A scrolled column; returns the scroll position, kept inside the content. A y beyond the
    /// content scrolls to its end.
    static Vector2 BeginScrollView(Vector2 scrollPosition, GUIStyle* style = nullptr,
                                   GUILayoutOptions options = {});
    static void EndScrollView();
    /// A screen area with a layout of its own.
    static void BeginArea(Rect screenRect, GUIStyle* style = nullptr);
    static void EndArea();

    static GUILayoutOption Width(float width) { return {GUILayoutOption::Kind::Width, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Kind::Height, height}; }
    static GUILayoutOption MinWidth(float width) {
        return {GUILayoutOption::Kind::MinWidth, width};
    }
    static GUILayoutOption MaxWidth(float width) {
        return {GUILayoutOption::Kind::MaxWidth, width};
    }
    static GUILayoutOption MinHeight(float height) {
        return {GUILayoutOption::Kind::MinHeight, height};
    }
    static GUILayoutOption MaxHeight(float height) {
        return {GUILayoutOption::Kind::MaxHeight, height};
    }
    static GUILayoutOption ExpandWidth(bool expand) {
        return {GUILayoutOption::Kind::ExpandWidth, expand ? 1.0f : 0.0f};
    }
    static GUILayoutOption ExpandHeight(bool expand) {
        return {GUILayoutOption::Kind::ExpandHeight, expand ? 1.0f : 0.0f};
    }
};

} // namespace Vantor
