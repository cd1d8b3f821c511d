#include "engine/core/StackTrace.h"

#include <cstdlib>
#include <execinfo.h>
#include <iterator>
#include <memory>

namespace Vantor {

std::string CurrentStackTrace() {
    void* frames[32];
    int count = backtrace(frames, static_cast<int>(std::size(frames)));
    return count > 1 ? SymbolisedFrames(frames + 1, count - 1) : std::string();
}

std::string SymbolisedFrames(void* const* frames, int count) {
    std::string lines;
    if (count <= 0) {
        return lines;
    }
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    for (int i = 0; symbols && i < count; ++i) {
        lines += "  at ";
        lines += symbols.get()[i];
        lines += '\n';
    }
    return lines;
}

} // namespace Vantor
