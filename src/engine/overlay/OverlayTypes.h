#pragma once

namespace Vantor {

/// Describes the overlay's types to the registry: the controls, layout, styles and skin.
void RegisterOverlayTypes();

} // namespace Vantor
