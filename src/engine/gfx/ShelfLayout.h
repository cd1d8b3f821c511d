#pragma once

#include <span>
#include <vector>

#include "engine/core/RectInt.h"
#include "engine/core/Vector2Int.h"

namespace Vantor {

/// Where rectangles go in an atlas laid out in shelves, tallest first, each shelf filled left to
/// right up to `maxWidth`, `padding` pixels between them and around the edge.
struct ShelfLayout {
    /// One per size given, in the same order.
    std::vector<RectInt> places;
    int width = 1;
    int height = 1;
    /// False when a rectangle is wider than `maxWidth` with its padding.
    bool fits = true;
};

ShelfLayout LayOutShelves(std::span<const Vector2Int> sizes, int padding, int maxWidth);

} // namespace Vantor
