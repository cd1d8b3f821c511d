#pragma once

namespace Vantor {

/// Describes the interface-text types. Describes the types that they use first.
void RegisterShellTextTypes();

} // namespace Vantor
