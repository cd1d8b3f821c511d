#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

/// A text shared by reference, or none: the value of a data object's text store. Two texts are
/// equal only when they are the same text object, whatever their characters, so a text read from
/// a script is a new value each time and notifies again, while a text passed on from store to
/// store stays the same one. The characters never change once the text is made.
///
/// Scripts see a string, or nil for none.
class SharedText {
public:
    SharedText() noexcept = default;
    SharedText(std::nullptr_t) noexcept {}
    /// A new text object holding these characters.
    explicit SharedText(std::string_view text);

    /// The one empty text that misses hand out, made once.
    static const SharedText& Empty();

    bool HasValue() const noexcept { return static_cast<bool>(m_Box); }
    explicit operator bool() const noexcept { return HasValue(); }
    /// The characters; empty for none.
    std::string_view View() const noexcept {
        return m_Box ? std::string_view(m_Box->text) : std::string_view();
    }
    std::string String() const { return std::string(View()); }

    /// Identity: the same text object, or both none.
    bool operator==(const SharedText& other) const noexcept { return m_Box == other.m_Box; }

private:
    friend struct ValueTraits<SharedText>;
    struct Box final : RefCounted {
        std::string text;
    };
    Ref<Box> m_Box;
};

/// Scripts see an optional string. Reading a value in from a script makes a new text object,
/// written once while nothing else holds it. Keep texts out of stored fields (a profile stores a
/// plain string and makes its text from it): a load over a text already held would write into it.
template <>
struct ValueTraits<SharedText> {
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<SharedText>(ValueKind::Optional);
        type.element = &ValueTypeOf<std::string>();
        static const OptionalOps ops{
            [](const void* at) { return static_cast<const SharedText*>(at)->HasValue(); },
            [](void* at) -> void* { return &static_cast<SharedText*>(at)->m_Box->text; },
            [](void* at) -> void* {
                auto& text = *static_cast<SharedText*>(at);
                text.m_Box = MakeRef<SharedText::Box>();
                return &text.m_Box->text;
            },
            [](void* at) { static_cast<SharedText*>(at)->m_Box.Reset(); },
        };
        type.optional = &ops;
        return type;
    }
};

} // namespace Vantor
