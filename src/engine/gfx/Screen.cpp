/*
 * Holds the screen's size, density, orientation, safe area and sleep setting in one shared state
 * behind static accessors. Most setters only record a value, while SetResolution and
 * SetSleepTimeout also pass the request on to Display. The stored size changes in NotifyResized
 * alone, which then raises the resized event.
 */
#include "engine/gfx/Screen.h"

#include "engine/core/Format.h"
#include "engine/gfx/Display.h"

namespace Vantor {

Event<void(int, int)> Screen::resized;

namespace {

struct ScreenState {
    // NotifyResized compares against these starting values, so a first report of 720 x 1280 raises
    // no event.
    int width = 720;
    int height = 1280;
    float dpi = 96.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    std::optional<Rect> safeArea;
    bool fullScreen = false;
    int sleepTimeout = Screen::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

float Screen::dpi() {
    return State().dpi;
}

void Screen::SetDpi(float dpi) {
    // Zero, negative, infinite and NaN values all become 0, which stands for unknown.
    State().dpi = dpi > 0.0f && Mathf::IsFinite(dpi) ? dpi : 0.0f;
}

bool Screen::autorotateToPortrait() {
    return State().autorotateToPortrait;
}
void Screen::SetAutorotateToPortrait(bool allowed) {
    State().autorotateToPortrait = allowed;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return State().autorotateToPortraitUpsideDown;
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    State().autorotateToPortraitUpsideDown = allowed;
}
bool Screen::autorotateToLandscapeLeft() {
    return State().autorotateToLandscapeLeft;
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    State().autorotateToLandscapeLeft = allowed;
}
bool Screen::autorotateToLandscapeRight() {
    return State().autorotateToLandscapeRight;
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    State().autorotateToLandscapeRight = allowed;
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

Rect Screen::safeArea() {
    auto& state = State();
    // Until an area is set, the result follows the current size. Once set, it stays as given, even
    // when the screen is resized.
    return state.safeArea.value_or(
        Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)));
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

bool Screen::fullScreen() {
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}

Resolution Screen::currentResolution() {
    return Resolution{width(), height(), 60};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Checked before anything is stored, so a refused size leaves the full-screen flag as it was.
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        throw ArgumentError(Format("a screen of {}x{} pixels is not possible", width, height));
    }
    State().fullScreen = fullScreen;
    // The new width and height aren't stored here; they arrive through NotifyResized.
    Display::Resize(width, height);
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
    // Only NeverSleep (-1) passes false; SystemSetting (-2) or 30 seconds passes true.
    Display::AllowScreenSaver(timeout != NeverSleep);
}

void Screen::NotifyResized(int width, int height) {
    auto& state = State();
    if (state.width == width && state.height == height) {
        return;
    }
    // Stored before the event is raised, so handlers that read width() or height() get the new
    // size. A handler that reports the same size again returns early above.
    state.width = width;
    state.height = height;
    resized(width, height);
}

} // namespace Vantor
