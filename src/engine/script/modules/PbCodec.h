#pragma once

// Messages between Lua tables and the protobuf wire format, by the types of a `Pb::Schema`.
// Internal to engine/script/modules.

#include <string>
#include <string_view>

#include "engine/script/modules/PbSchema.h"

struct lua_State;

namespace Vantor::Pb {

/// The schema of a state's "pb" module, made on first use.
Schema& SchemaOf(lua_State* L);
/// Forgets the metatables made for decoded messages; called when the schema changes.
void ForgetMetatables(lua_State* L);

/// Encodes the table at `index` as a message of `type`. Raises `ArgumentError` naming the field
/// when the table does not fit the type.
std::string Encode(lua_State* L, int index, const MessageType& type);
/// Pushes the table decoded from `bytes`. Raises `ParseError` for malformed bytes.
void Decode(lua_State* L, std::string_view bytes, const MessageType& type);

} // namespace Vantor::Pb
