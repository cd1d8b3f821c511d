/*
 * Implements indexing, length and text output for the integer 2D vector, leaving the index lookup
 * to the shared `VectorMath` helper.
 */
#include "engine/core/Vector2Int.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/VectorMath.h"

namespace Vantor {

int32_t& Vector2Int::operator[](int index) {
    // The position in this table is the index, so x must stay first.
    static constexpr int32_t Vector2Int::*kMembers[] = {&Vector2Int::x, &Vector2Int::y};
    return VectorMath::ComponentAt(*this, kMembers, index, "Vector2Int");
}

int32_t Vector2Int::operator[](int index) const {
    // The cast only reuses the mutable overload's lookup; the component comes back by value.
    return const_cast<Vector2Int&>(*this)[index];
}

float Vector2Int::magnitude() const noexcept {
    // In double, where the squares cannot overflow.
    double dx = x;
    double dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::string Vector2Int::ToString() const {
    return "(" + Vantor::ToString(x) + ", " + Vantor::ToString(y) + ")";
}

} // namespace Vantor
