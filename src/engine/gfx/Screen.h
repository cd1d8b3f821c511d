#pragma once

#include "engine/core/Rect.h"
#include "engine/reflect/Event.h"

namespace Vantor {

template <class T>
class TypeBuilder;

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

/// A display mode: size in pixels and refresh rate.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

/// The size and shape of what the player draws into: the window's drawable area, or the
/// offscreen target of a headless run.
class Screen {
public:
    static int width();
    static int height();
    /// Dots per inch; 0 when unknown.
    static float dpi();
    static void SetDpi(float dpi);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    /// The orientations that automatic rotation may turn to; all allowed at start.
    static bool autorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);
    static bool autorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);
    /// The area not covered by notches and rounded corners, in pixels; the whole screen on the
    /// desktop unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    static Resolution currentResolution();
    /// Resizes the window (or the offscreen target); `ArgumentError` unless both are 1 .. 16384.
    static void SetResolution(int width, int height, bool fullScreen);
    /// Seconds without input before the screen may sleep: `NeverSleep` keeps it awake,
    /// `SystemSetting` (the default) leaves it to the system.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    /// Raised after the size changed, with the new width and height.
    static Event<void(int, int)> resized;

    /// The display calls this when the drawable area changed size.
    static void NotifyResized(int width, int height);
};

} // namespace Vantor
