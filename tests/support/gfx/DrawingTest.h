#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/gfx/Display.h"

namespace Vantor {

/// A scene drawn headless on a surfaceless context, stepped by a manual clock. Tests that need
/// pixels skip with the reason when the machine has no device that can draw.
class DrawingTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// One frame: input, updates, rendering and end-of-frame work.
    void Frame();
    /// The screen's pixel at (x, y) from the bottom left, sRGB bytes as floats.
    Color Pixel(int x, int y);
    /// Writes the screen as `<name>.png` in the build folder's pictures/, for people to look at;
    /// returns the path.
    std::string SavePicture(const std::string& name);

    ManualClock m_Clock;
};

/// Skips the test, saying why, when no drawing context can be made.
#define VANTOR_NEED_DRAWING()                                                                      \
    if (!::Vantor::Display::EnsureContext())                                                       \
    GTEST_SKIP() << "no device can draw here: " << ::Vantor::Display::FailureReason()

/// The screen's pixel at (x, y) from the bottom left, sRGB bytes as floats.
Color ScreenPixel(int x, int y);
/// Writes the screen as `<name>.png` in the build folder's pictures/, for people to look at;
/// returns the path.
std::string SaveScreenPicture(const std::string& name);

/// Whether two colours differ by at most `tolerance` in every channel.
bool Near(Color a, Color b, float tolerance = 0.02f);

} // namespace Vantor
