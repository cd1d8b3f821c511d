#pragma once

namespace Vantor {

/// Registers the remote content library's types, and those of the libraries below it.
void RegisterRemoteTypes();

} // namespace Vantor
