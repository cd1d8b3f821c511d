#pragma once

namespace Vantor {

/// Describes the web view's types to the registry.
void RegisterWebViewTypes();

} // namespace Vantor
