/*
 * Formats a ray as text, giving its origin and unit direction the same number format.
 */
#include "engine/core/Ray.h"

namespace Vantor {

std::string Ray::ToString() const {
    return ToString("F2");
}

std::string Ray::ToString(std::string_view format) const {
    return "Origin: " + origin.ToString(format) + ", Dir: " + m_Direction.ToString(format);
}

} // namespace Vantor
