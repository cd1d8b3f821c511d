#pragma once

namespace Vantor {

/// Registers the interactable scenes' classes, and those of the libraries below.
void RegisterInteractionTypes();

} // namespace Vantor
