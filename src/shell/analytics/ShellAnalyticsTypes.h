#pragma once

namespace Vantor {

/// Registers the analytics collections and the attribution reporter, after the libraries below.
void RegisterShellAnalyticsTypes();

} // namespace Vantor
