#pragma once

namespace Vantor {

/// Describes the playable library's types: graphs, playables, outputs, behaviours and assets.
void RegisterPlayableTypes();

} // namespace Vantor
