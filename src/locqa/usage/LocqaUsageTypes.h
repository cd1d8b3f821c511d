#pragma once

namespace Vantor {

/// Registers the tool-usage report, after the libraries below it.
void RegisterLocqaUsageTypes();

} // namespace Vantor
