#include "toolkit/InterfaceExtensions.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/text/Font.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

RectTransform& RectOf(const Text& text) {
    auto* rect = dynamic_cast<RectTransform*>(text.transform());
    if (rect == nullptr) {
        throw InvalidOperationError("the text element has no rectangle");
    }
    return *rect;
}

} // namespace

void DropdownExtensions::ThrowOutside(int index, size_t count) {
    throw IndexError(Format("the selected option {} lies outside {} options", index, count));
}

bool TextExtensions::UsedCustomFont(const Text& text) {
    Font* font = text.font();
    return font != nullptr && !font->dynamic();
}

Vector2 TextExtensions::GetSize(const Text& text) {
    return RectOf(text).sizeDelta();
}

void TextExtensions::SetSize(Text& text, float width, float height) {
    RectOf(text).SetSizeDelta(Vector2(width, height));
}

void TextExtensions::SetWidth(Text& text, float width) {
    RectTransform& rect = RectOf(text);
    rect.SetSizeDelta(Vector2(width, rect.sizeDelta().y));
}

void TextExtensions::SetHeight(Text& text, float height) {
    RectTransform& rect = RectOf(text);
    rect.SetSizeDelta(Vector2(rect.sizeDelta().x, height));
}

} // namespace Vantor::QKToolKit::Utilities
