/*
 * Places rectangles row by row in order of falling height, so the first one on a shelf sets that
 * shelf's height. Sorting goes through a list of indices, which lets each place be written back
 * under its caller's index.
 */
#include "engine/gfx/ShelfLayout.h"

#include <algorithm>

namespace Vantor {

ShelfLayout LayOutShelves(std::span<const Vector2Int> sizes, int padding, int maxWidth) {
    ShelfLayout layout;
    layout.places.resize(sizes.size());
    padding = std::max(padding, 0);
    std::vector<size_t> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });
    int x = padding;
    int y = padding;
    int shelf = 0;
    for (size_t index : order) {
        Vector2Int size = sizes[index];
        if (size.x + 2 * padding > maxWidth) {
            layout.fits = false;
        }
        // The first rectangle on a shelf never wraps. With padding 2 and maxWidth 64, two widths
        // of 30 do: 34 + 30 + 2 is 66.
        if (x > padding && x + size.x + padding > maxWidth) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        layout.places[index] = RectInt(x, y, size.x, size.y);
        x += size.x + padding;
        shelf = std::max(shelf, size.y);
        layout.width = std::max(layout.width, x);
    }
    layout.height = std::max(1, y + shelf + padding);
    return layout;
}

} // namespace Vantor
