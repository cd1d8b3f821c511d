#pragma once

namespace Vantor {

/// Describes the toolkit's records to the registry: the bundle records of manifest dumps.
void RegisterToolkitTypes();

} // namespace Vantor
