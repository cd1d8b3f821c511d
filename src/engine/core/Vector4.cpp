#include "engine/core/Vector4.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"

namespace Vantor {

float& Vector4::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw IndexError(Format("Vector4 index {} is out of range 0..3", index));
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

std::string Vector4::ToString() const {
    return ToString("F2");
}

std::string Vector4::ToString(std::string_view format) const {
    return "(" + Vantor::ToString(x, format) + ", " + Vantor::ToString(y, format) + ", " +
           Vantor::ToString(z, format) + ", " + Vantor::ToString(w, format) + ")";
}

} // namespace Vantor
