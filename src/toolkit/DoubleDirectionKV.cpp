#include "toolkit/DoubleDirectionKV.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "toolkit/FileUtils.h"

namespace Vantor::QKToolKit::Utilities {

void Detail::DumpDiff(std::span<const std::string> original, std::span<const std::string> current,
                      std::string_view tag) {
    std::string name(tag);
    FileUtils::SaveTextFile(name + "_original.txt", original, false);
    FileUtils::SaveTextFile(name + "_current.txt", current, false);
    // What the distinct lines lack: each repeated line's occurrences after its first.
    std::vector<std::string> diff;
    std::vector<std::string> seen;
    for (const std::string& line : original) {
        if (std::find(seen.begin(), seen.end(), line) != seen.end()) {
            diff.push_back(line);
        } else {
            seen.push_back(line);
        }
    }
    Log::Warning(name + "_diff = " + Join(", ", diff));
    FileUtils::SaveTextFile(name + "_diff.txt", diff, false);
}

} // namespace Vantor::QKToolKit::Utilities
