#pragma once

namespace Vantor {

/// Describes the virtual file system's script-facing types.
void RegisterVfsTypes();

} // namespace Vantor
