/*
 * Writes a plane as text, passing one number format, F2 by default, to normal and distance alike.
 */
#include "engine/core/Plane.h"

#include "engine/core/Number.h"

namespace Vantor {

std::string Plane::ToString() const {
    return ToString("F2");
}

std::string Plane::ToString(std::string_view format) const {
    return "(normal:" + normal.ToString(format) +
           ", distance:" + Vantor::ToString(distance, format) + ")";
}

} // namespace Vantor
