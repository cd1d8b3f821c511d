// Fuzzes the "pb" module's descriptor loader and decoder, and checks that what decodes encodes,
// and encodes to the same bytes again after another decode.
//
// An input is: a 16-bit little-endian length, that many bytes of descriptor set, one byte that
// picks a message type of the set, and the bytes of the message.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"
#include "engine/script/modules/NativeModules.h"

namespace {

constexpr const char* kCheck = R"lua(
local set, selector, message = ...
local pb = require("pb")
pb.clear()
if not pcall(pb.load, set) then
    return
end
local types = pb.types()
if #types == 0 then
    return
end
local name = types[selector % #types + 1]
pb.fields(name)
local ok, decoded = pcall(pb.decode, name, message)
if not ok then
    return
end
local once = pb.encode(name, decoded)
local again = pb.encode(name, pb.decode(name, once))
if once ~= again then
    error("a decoded message encodes differently after another round")
end
)lua";

/// One state for every input: each check starts by clearing the module's types.
struct Harness {
    Vantor::LuaState lua;
    Vantor::ScriptValue check;

    Harness() {
        Vantor::Registry::Instance().Finish();
        lua.Create();
        Vantor::RegisterNativeModules(lua);
        check = lua.Load(lua.Compile(kCheck, "=pb-fuzz"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t setSize =
        size >= 2 ? static_cast<uint8_t>(input[0]) | static_cast<uint8_t>(input[1]) << 8 : 0;
    setSize = std::min(setSize, input.size() - std::min<size_t>(input.size(), 2));
    std::string set = input.substr(std::min<size_t>(input.size(), 2), setSize);
    size_t rest = std::min(input.size(), 2 + setSize);
    int selector = rest < input.size() ? static_cast<uint8_t>(input[rest]) : 0;
    std::string message = rest < input.size() ? input.substr(rest + 1) : std::string();

    static Harness* harness = new Harness();
    try {
        Vantor::CallScript(harness->check, set, selector, message);
    } catch (const Vantor::ScriptError& error) {
        std::cerr << error.Message() << '\n';
        std::abort();
    }
    harness->lua.Tick();
    return 0;
}
