#include "binding/data/SharedText.h"

namespace Vantor {

SharedText::SharedText(std::string_view text) : m_Box(MakeRef<Box>()) {
    m_Box->text.assign(text);
}

const SharedText& SharedText::Empty() {
    static const SharedText empty{std::string_view()};
    return empty;
}

} // namespace Vantor
