#pragma once

namespace Vantor {

/// Saves the engine's settings store, as the shell does after each change that must outlive the
/// process. A store that was never opened (a tool, a test) is left alone; a failed save is
/// logged and the values stay in memory.
void SaveShellSettings();

} // namespace Vantor
