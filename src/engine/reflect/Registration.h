#pragma once

namespace Vantor {

/// Whether this is the first run of a library's `RegisterTypes` since the program started or
/// class state was last put back. Each library's `RegisterTypes` registers the libraries it
/// builds on first and begins with this, so that a library below many others runs once instead
/// of once for every path down to it.
bool FirstRegistration(void (*registerTypes)());

} // namespace Vantor
