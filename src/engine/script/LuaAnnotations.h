#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// What the declaration of a registered member says of it, read from the sources at build time
/// (tools/script-docs). An empty `member` stands for the type itself.
struct ScriptDoc {
    const char* type;   ///< The C++ type, by its full name ("Vantor::GameObject").
    const char* member; ///< The name that scripts see.
    int32_t ordinal;    ///< Which of the members of that name, in the order described.
    const char* params; ///< The parameters' names, separated by commas.
    const char* text;   ///< The first sentence of a member's comment, or a type's first paragraph.
};

/// Writes the whole script API of the registry's described types as Lua language-server
/// annotations: classes with their bases, fields, methods, static functions and constructors,
/// and enumerations. The order is fixed (types by script name, members as declared), so the
/// output can be compared and kept under version control. `docs` names the parameters and gives
/// the comments; a member that it lacks has its parameters named `arg1`, `arg2` ... With `gaps`,
/// also lists there each type and member whose declaration names no parameter or that has no
/// comment ("GameObject.Find: no comment").
void WriteScriptReference(std::ostream& out, std::span<const ScriptDoc> docs = {},
                          std::vector<std::string>* gaps = nullptr);

class LuaState;

/// Writes `NAME = {read_globals = ...},`, a standard of luacheck's: every global of `state` beyond
/// Lua's own library and beyond those of `baseline` (when given), with the members of each
/// described class and enumeration and the keys of each plain table. Static fields and properties
/// that scripts may write are writable; everything else is read-only, so a misspelled member is an
/// error.
void WriteScriptGlobals(std::ostream& out, std::string_view name, LuaState& state,
                        LuaState* baseline = nullptr);

} // namespace Vantor
