#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/OrderedMap.h"

namespace Vantor::QKToolKit::Utilities {

/// A table from error codes to message texts, with a fallback text.
template <class T>
class ErrorMessageLib : public OrderedMap<T, std::string> {
public:
    /// A later pair with the same code replaces an earlier one.
    explicit ErrorMessageLib(std::string defaultMessage,
                             std::initializer_list<std::pair<T, std::string>> pairs = {})
        : _defaultMessage(std::move(defaultMessage)) {
        for (const auto& [code, message] : pairs) {
            AddMessage(code, message);
        }
    }

    void AddMessage(const T& code, std::string msg) { this->Set(code, std::move(msg)); }

    /// The stored text; else `def` when given, else the default message.
    std::string GetMessage(const T& code,
                           const std::optional<std::string>& def = std::nullopt) const {
        if (const std::string* found = this->Find(code)) {
            return *found;
        }
        return def ? *def : _defaultMessage;
    }

private:
    std::string _defaultMessage;
};

} // namespace Vantor::QKToolKit::Utilities
