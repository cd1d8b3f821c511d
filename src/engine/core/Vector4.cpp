/*
 * Implements indexing and text output for the four-component vector through the shared
 * `VectorMath` helpers.
 */
#include "engine/core/Vector4.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/VectorMath.h"

namespace Vantor {

float& Vector4::operator[](int index) {
    // Entry order fixes the indices, with w last at 3.
    static constexpr float Vector4::*kMembers[] = {&Vector4::x, &Vector4::y, &Vector4::z,
                                                   &Vector4::w};
    return VectorMath::ComponentAt(*this, kMembers, index, "Vector4");
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

std::string Vector4::ToString() const {
    // Two decimals by default; the overload below does the formatting.
    return ToString("F2");
}

std::string Vector4::ToString(std::string_view format) const {
    return VectorMath::JoinComponents({x, y, z, w}, format);
}

} // namespace Vantor
