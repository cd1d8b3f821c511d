#pragma once

namespace Vantor {

/// Registers the data model's types: data objects with their stores, events and sources, the
/// registry by scene object and key, the listener base and the profiles.
void RegisterBindingDataTypes();

} // namespace Vantor
