#pragma once

// A state with the native modules registered, and Lua functions for their tests:
// `expect_eq(actual, expected)`, `expect_near(actual, expected, tolerance)`,
// `expect_error(text, f, ...)` (f fails with a message containing `text`), `hex(bytes)` and
// `unhex(text)`.

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/LuaState.h"

namespace Vantor {

class ModuleTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs Lua code; a Lua error fails the test with its message and traceback.
    std::vector<ScriptValue> Lua(std::string_view code);
    /// Runs Lua code that must fail, and returns its error message.
    std::string LuaError(std::string_view code);

    LuaState state;
};

} // namespace Vantor
