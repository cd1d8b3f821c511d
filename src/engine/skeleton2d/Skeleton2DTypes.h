#pragma once

namespace Vantor {

/// Registers the 2D skeleton types and the importers of skeleton and atlas documents.
void RegisterSkeleton2DTypes();

} // namespace Vantor
