#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

class InputSource;

enum class DisplayMode {
    /// No window: an offscreen target on a surfaceless context.
    Headless,
    /// A resizable desktop window.
    Window,
};

struct DisplaySettings {
    DisplayMode mode = DisplayMode::Headless;
    int width = 720;
    int height = 1280;
    std::string title = "Vantor";
};

/// The drawing context and what frames are shown in. The context is made on first use, so that
/// code that never draws never pays for it; without a device that can draw, `EnsureContext`
/// says why and everything that draws does nothing.
///
/// Frames are drawn into an offscreen screen target of the screen's size, sRGB-encoded, in both
/// modes; `Present` copies it into the window. Screenshots therefore read the same pixels with
/// and without a window.
class Display {
public:
    /// Chooses the mode and the first size; before the context is made. Later calls change only
    /// the size.
    static void Configure(const DisplaySettings& settings);
    static const DisplaySettings& Settings();

    /// Starts opening the headless display on a thread of its own (the GL driver's loading is
    /// most of making a context), so that a program that is sure to draw can do other start-up
    /// work meanwhile; the next headless `EnsureContext` takes it over. Nothing when a context
    /// was tried already or the display is being opened.
    static void PrepareHeadless();
    /// Makes the context (and the window) when there is none yet; false when that failed, now
    /// or before.
    static bool EnsureContext();
    static bool HasContext() noexcept;
    /// Changes whenever a context is made or closed: a GPU name made under another generation
    /// is gone and must not be used or deleted.
    static uint32_t ContextGeneration() noexcept;
    /// Why the context could not be made; empty while none was tried or it worked.
    static const std::string& FailureReason();

    /// Shows the screen target in the window and swaps; nothing without a window.
    static void Present();
    /// Closes the window and the context; the next `EnsureContext` starts again.
    static void Shutdown();

    /// The window's events as input: key, mouse, touch and text events, and the window's own
    /// close and resize, handled on the way. Null without a window.
    static InputSource* WindowInput();

    /// The GL framebuffer of the screen target, made or resized to the screen's size.
    static uint32_t ScreenFramebuffer();
    /// Resizes the window or the offscreen target.
    static void Resize(int width, int height);
    /// Whether the system may blank the screen while the window is open; kept for a window
    /// opened later.
    static void AllowScreenSaver(bool allow);
};

} // namespace Vantor
