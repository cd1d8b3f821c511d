/*
 * Registers the native modules by passing the name and opener of each table row to
 * LuaState::AddModule, in table order.
 */
#include "engine/script/modules/NativeModules.h"

#include "engine/script/LuaState.h"
#include "engine/script/modules/ModuleSupport.h"

namespace Vantor {

void RegisterNativeModules(LuaState& lua) {
    using namespace LuaModules;
    // A new module needs its opener declared in ModuleSupport.h and a row here, under the name
    // that scripts pass to `require`.
    static constexpr struct {
        const char* name;
        NativeModuleOpener opener;
    } kModules[] = {
        {"pb", &OpenPb},           {"pb.buffer", &OpenPbBuffer},
        {"pb.conv", &OpenPbConv},  {"pb.slice", &OpenPbSlice},
        {"zlib", &OpenZlib},       {"lz4", &OpenLz4},
        {"rapidjson", &OpenJson},  {"pack", &OpenPack},
        {"struct", &OpenStruct},   {"timeouts", &OpenTimeouts},
        {"timeout", &OpenTimeout}, {"fixmath16", &OpenFixMath16},
        {"sqlite3", &OpenSqlite3},
    };
    for (const auto& module : kModules) {
        lua.AddModule(module.name, module.opener);
    }
}

} // namespace Vantor
