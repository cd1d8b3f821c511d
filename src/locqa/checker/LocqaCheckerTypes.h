#pragma once

namespace Vantor {

/// Registers the text checker's classes, after the libraries below it.
void RegisterLocqaCheckerTypes();

} // namespace Vantor
