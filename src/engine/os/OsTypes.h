#pragma once

namespace Vantor {

/// Describes the operating-system layer's script-facing types (the application, the device,
/// the clipboard) and lets native messages reach the frame.
void RegisterOsTypes();

} // namespace Vantor
