#pragma once

namespace Vantor {

/// Describes the interface canvas's types to the registry and hooks the rebuild queue and the
/// event system into the frame.
void RegisterCanvasTypes();

} // namespace Vantor
