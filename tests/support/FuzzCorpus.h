#pragma once

#include <cstdint>
#include <span>

namespace Vantor {

/// Runs every file of a fuzzer's corpus (fuzz/corpus/<reader>, findings included) through what
/// the fuzzer does with an input, and gives the number of files.
int ReplayFuzzCorpus(const char* reader, void (*target)(std::span<const uint8_t>));

} // namespace Vantor
