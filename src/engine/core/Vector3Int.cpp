/*
 * Implements indexing, length and text output for the integer 3D vector.
 */
#include "engine/core/Vector3Int.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/VectorMath.h"

namespace Vantor {

int32_t& Vector3Int::operator[](int index) {
    // Table order defines the indices 0, 1 and 2.
    static constexpr int32_t Vector3Int::*kMembers[] = {&Vector3Int::x, &Vector3Int::y,
                                                        &Vector3Int::z};
    return VectorMath::ComponentAt(*this, kMembers, index, "Vector3Int");
}

int32_t Vector3Int::operator[](int index) const {
    return const_cast<Vector3Int&>(*this)[index];
}

float Vector3Int::magnitude() const noexcept {
    // The squares are taken in double because int32_t is too small from 46341 on: 46341 * 46341 is
    // 2147488281.
    double dx = x;
    double dy = y;
    double dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

std::string Vector3Int::ToString() const {
    return "(" + Vantor::ToString(x) + ", " + Vantor::ToString(y) + ", " + Vantor::ToString(z) +
           ")";
}

} // namespace Vantor
