#pragma once

namespace Vantor {

/// Registers the translation collector's classes, after the libraries below it.
void RegisterLocqaCollectorTypes();

} // namespace Vantor
