#pragma once

namespace Vantor {

/// Registers the update library's types, and those of the libraries below it.
void RegisterUpdateTypes();

} // namespace Vantor
