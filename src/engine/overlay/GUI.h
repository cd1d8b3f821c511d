#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/overlay/GUIStyle.h"
#include "engine/reflect/Event.h"

namespace Vantor {

class RenderTexture;
class Texture;

/// Which pass of the overlay's frame is running. Each frame the drawing handlers run twice:
/// first to measure what the automatic layout holds, then to draw and to answer input.
enum class GUIEventType { Layout = 0, Repaint = 1 };

/// The immediate-mode overlay: controls that code asks for anew every frame, drawn over the
/// finished frame (after every camera, before the frame is shown) in screen pixels from the top
/// left. Handlers of `drawing` call the controls; a control that reacts to input says so in its
/// result in the frame of the input: `Button` is true in the frame in which the press that began
/// on it is let go over it. The mouse, or the first touch on a device without one, is the
/// pointer; typed text goes to the text field last clicked.
class GUI {
public:
    /// Adds the frame handler that draws the overlay after the frame's cameras; harmless twice.
    static void Install();

    /// Raised twice a frame, once per pass, while the overlay draws.
    static Event<void()> drawing;
    /// The pass that is running; `Repaint` outside the overlay's frame.
    static GUIEventType eventType();
    /// The pointer in overlay coordinates (pixels from the top left).
    static Vector2 mousePosition();

    /// The skin of controls that are given no style; never null.
    static GUISkin* skin();
    /// Null goes back to the built-in skin.
    static void SetSkin(GUISkin* skin);
    /// A tint over everything drawn.
    static Color color();
    static void SetColor(Color color);
    /// Whether controls react to input; disabled ones are drawn faded.
    static bool enabled();
    static void SetEnabled(bool enabled);
    /// Set when a control changed its value in this pass; callers reset it to see a change.
    static bool changed();
    static void SetChanged(bool changed);
    /// Where the overlay draws: a render texture, or the screen (null).
    static RenderTexture* targetTexture();
    static void SetTargetTexture(RenderTexture* target);
    /// The size of the target in pixels.
    static Vector2 screenSize();

    static void Label(Rect position, std::string_view text, GUIStyle* style = nullptr);
    static void Box(Rect position, std::string_view text, GUIStyle* style = nullptr);
    static void DrawTexture(Rect position, Texture* texture, Color tint = Color::white);
    /// True in the frame in which a press that began on the button ends over it.
    static bool Button(Rect position, std::string_view text, GUIStyle* style = nullptr);
    /// The value, flipped by a click.
    static bool Toggle(Rect position, bool value, std::string_view text, GUIStyle* style = nullptr);
    /// The text as edited this frame, one line; `maxLength` counts UTF-16 units (0: none).
    static std::string TextField(Rect position, std::string_view text, int maxLength = 0,
                                 GUIStyle* style = nullptr);
    /// As `TextField`, with line breaks.
    static std::string TextArea(Rect position, std::string_view text, int maxLength = 0,
                                GUIStyle* style = nullptr);
    /// A view of `viewRect`'s content through `position`, scrolled by dragging and by the
    /// wheel; returns the scroll position, kept inside the content.
    static Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect,
                                   GUIStyle* style = nullptr);
    static void EndScrollView();
    /// Controls after this are placed relative to `position` and clipped to it.
    static void BeginGroup(Rect position);
    static void EndGroup();
    /// Which control has the keyboard; 0 none.
    static int keyboardControl();
    static void SetKeyboardControl(int id);

    /// Draws a frame now without advancing the engine's frame: for tests and the capture of a
    /// single overlay.
    static void DrawFrame();
};

} // namespace Vantor
