#pragma once

namespace Vantor {

/// Describes the canvas library's types.
void RegisterCanvasTypes();

} // namespace Vantor
