/*
 * Turns rectangles of floats and of whole numbers into text, showing the stored size rather than
 * the edges.
 */
#include "engine/core/Rect.h"

#include "engine/core/Number.h"
#include "engine/core/RectInt.h"

namespace Vantor {

std::string Rect::ToString() const {
    return ToString("F2");
}

std::string Rect::ToString(std::string_view format) const {
    // The member ToString hides the free functions of that name, so these calls need the Vantor::
    // prefix.
    return "(x:" + Vantor::ToString(x, format) + ", y:" + Vantor::ToString(y, format) +
           ", width:" + Vantor::ToString(width, format) +
           ", height:" + Vantor::ToString(height, format) + ")";
}

std::string RectInt::ToString() const {
    return "(x:" + Vantor::ToString(x) + ", y:" + Vantor::ToString(y) +
           ", width:" + Vantor::ToString(width) + ", height:" + Vantor::ToString(height) + ")";
}

} // namespace Vantor
