#pragma once

namespace Vantor {

/// Registers the interface kit's classes (and what they stand on).
void RegisterUITypes();

} // namespace Vantor
