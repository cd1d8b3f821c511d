#pragma once

#include <iosfwd>

namespace Vantor {

/// Writes the whole script API of the registry's described types as Lua language-server
/// annotations: classes with their bases, fields, methods, static functions and constructors,
/// and enumerations. The order is fixed (types by script name, members as declared), so the
/// output can be compared and kept under version control.
void WriteScriptReference(std::ostream& out);

} // namespace Vantor
