/*
 * Sets the screen's sleep timeout with no window open and checks that named and numeric values
 * read back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Screen.h"

namespace Vantor {
namespace {

TEST(ScreenSleep, KeepsWhatWasAskedWithoutAWindow) {
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
    Screen::SetSleepTimeout(Screen::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    Screen::SetSleepTimeout(30);
    EXPECT_EQ(Screen::sleepTimeout(), 30);
}

} // namespace
} // namespace Vantor
