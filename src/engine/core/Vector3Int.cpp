#include "engine/core/Vector3Int.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"

namespace Vantor {

int32_t& Vector3Int::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw IndexError(Format("Vector3Int index {} is out of range 0..2", index));
    }
}

int32_t Vector3Int::operator[](int index) const {
    return const_cast<Vector3Int&>(*this)[index];
}

float Vector3Int::magnitude() const noexcept {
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
