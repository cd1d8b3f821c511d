#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// The standard reason phrase of an HTTP status ("Not Found"); empty for a status that has none
/// here. One table for the local server's answers and the clients' names of statuses.
std::string_view HttpReasonPhrase(int status) noexcept;

/// The status's name as a word: its reason phrase without blanks or hyphens ("NotFound"), or the
/// number when it has no phrase.
std::string HttpStatusName(int status);

} // namespace Vantor
