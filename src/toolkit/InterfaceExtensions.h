#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/canvas/Dropdown.h"
#include "engine/core/Vector2.h"

namespace Vantor {
class Text;
} // namespace Vantor

namespace Vantor::QKToolKit::Utilities {

/// A dropdown option that carries a user value, and keeps it (and its kind) through the
/// dropdown's list of options.
template <class T>
struct OptionDataEx : Dropdown::OptionData {
    struct Extra final : Dropdown::OptionDataExtra {
        explicit Extra(T value) : userData(std::move(value)) {}
        T userData;
    };

    OptionDataEx(std::string text, T userData) : OptionData(std::move(text)), userData(userData) {
        extra = std::make_shared<const Extra>(std::move(userData));
    }

    T userData;
};

class DropdownExtensions {
public:
    /// The selected option when it is of the wanted kind; `IndexError` when the selection lies
    /// outside the options.
    template <class TOption>
    static std::optional<TOption> SelectedOptionData(const Dropdown& dropdown) {
        const auto& options = dropdown.options();
        int index = dropdown.value();
        if (index < 0 || size_t(index) >= options.size()) {
            ThrowOutside(index, options.size());
        }
        const Dropdown::OptionData& option = options[size_t(index)];
        if constexpr (std::is_same_v<TOption, Dropdown::OptionData>) {
            return option;
        } else {
            auto* extra = dynamic_cast<const typename TOption::Extra*>(option.extra.get());
            if (extra == nullptr) {
                return std::nullopt;
            }
            TOption kept(option.text, extra->userData);
            kept.image = option.image;
            return kept;
        }
    }

private:
    [[noreturn]] static void ThrowOutside(int index, size_t count);
};

/// The size of a text element's rectangle.
class TextExtensions {
public:
    /// Whether the font's glyphs are fixed: never, since every font here is drawn from its
    /// outlines as needed.
    static bool UsedCustomFont(const Text& text);
    /// The size offset relative to the anchors (the size when the anchors meet).
    static Vector2 GetSize(const Text& text);
    static void SetSize(Text& text, float width, float height);
    static void SetWidth(Text& text, float width);
    static void SetHeight(Text& text, float height);
};

} // namespace Vantor::QKToolKit::Utilities
