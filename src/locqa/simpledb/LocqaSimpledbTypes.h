#pragma once

namespace Vantor {

/// Registers the table store's classes, after the libraries below it.
void RegisterLocqaSimpledbTypes();

} // namespace Vantor
