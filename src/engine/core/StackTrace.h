#pragma once

#include <string>

namespace Vantor {

/// The native frames of whoever calls it, one "  at symbol" line each, as an `Error`'s trace
/// reads; the frame of this function itself is left out.
std::string CurrentStackTrace();

/// "  at symbol" lines for `count` return addresses, as `backtrace` gives them.
std::string SymbolisedFrames(void* const* frames, int count);

} // namespace Vantor
