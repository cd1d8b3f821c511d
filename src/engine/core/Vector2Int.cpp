#include "engine/core/Vector2Int.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"

namespace Vantor {

int32_t& Vector2Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw IndexError(Format("Vector2Int index {} is out of range 0..1", index));
    }
}

int32_t Vector2Int::operator[](int index) const {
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
