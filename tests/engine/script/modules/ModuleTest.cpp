/*
 * Prepares a fresh Lua state for each test and carries Lua errors over to GoogleTest. SetUp
 * registers the native modules and runs the helper script, whose functions are globals and so are
 * visible to the chunks that Lua and LuaError run later in the same state.
 */
#include "ModuleTest.h"

#include "engine/reflect/Registry.h"
#include "engine/script/modules/NativeModules.h"

namespace Vantor {

namespace {

// Lua holds 3 and 3.0 equal, so expect_eq compares math.type as well. The level 2 given to error
// blames the line that called the helper.
constexpr const char* kTestFunctions = R"lua(
function expect_eq(actual, expected)
    if actual ~= expected or math.type(actual) ~= math.type(expected) then
        error(string.format("expected %s (%s), got %s (%s)", tostring(expected),
            math.type(expected) or type(expected), tostring(actual),
            math.type(actual) or type(actual)), 2)
    end
end

function expect_near(actual, expected, tolerance)
    if type(actual) ~= "number" or math.abs(actual - expected) > tolerance then
        error(string.format("expected %s within %s, got %s", tostring(expected),
            tostring(tolerance), tostring(actual)), 2)
    end
end

function expect_error(text, f, ...)
    local ok, message = pcall(f, ...)
    if ok then
        error("expected an error containing '" .. text .. "'", 2)
    end
    if not string.find(tostring(message), text, 1, true) then
        error("the error '" .. tostring(message) .. "' does not contain '" .. text .. "'", 2)
    end
end

function hex(bytes)
    return (bytes:gsub(".", function(c) return string.format("%02x", c:byte()) end))
end

function unhex(text)
    return (text:gsub("%s", ""):gsub("..", function(h) return string.char(tonumber(h, 16)) end))
end
)lua";

} // namespace

void ModuleTest::SetUp() {
    // SetUp runs before each test, so Finish is called many times in one process.
    Registry::Instance().Finish();
    state.Create();
    RegisterNativeModules(state);
    state.Run(kTestFunctions, "test-functions");
}

void ModuleTest::TearDown() {
    state.Close();
}

std::vector<ScriptValue> ModuleTest::Lua(std::string_view code) {
    try {
        return state.Run(code, "test");
    } catch (const ScriptError& error) {
        ADD_FAILURE() << error.Message() << "\n" << error.Trace();
    }
    // After a failure the list is empty, so callers must check its size before they index it.
    return {};
}

std::string ModuleTest::LuaError(std::string_view code) {
    try {
        state.Run(code, "test");
    } catch (const ScriptError& error) {
        return error.Message();
    }
    ADD_FAILURE() << "no error from:\n" << code;
    return {};
}

} // namespace Vantor
