#pragma once

namespace Vantor {

/// Describes the shell's configuration types: the SDK event tables, the client configuration
/// record and the web request component. Describes the shell core's types first.
void RegisterShellConfigTypes();

} // namespace Vantor
