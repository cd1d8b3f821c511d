#include "engine/core/ClassState.h"

#include <algorithm>
#include <vector>

namespace Vantor {

namespace {

struct Reset {
    const void* key; ///< What is reset: the function, or the variable.
    std::function<void()> run;
};

std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

} // namespace

void ClassState::AddReset(void (*reset)()) {
    if (reset != nullptr) {
        AddReset(reinterpret_cast<const void*>(reset), reset);
    }
}

void ClassState::AddReset(const void* key, std::function<void()> reset) {
    std::vector<Reset>& resets = Resets();
    if (std::none_of(resets.begin(), resets.end(),
                     [key](const Reset& known) { return known.key == key; })) {
        resets.push_back({key, std::move(reset)});
    }
}

void ClassState::ResetAll() noexcept {
    // By index, and the entry copied: a reset may register types, and so add further resets.
    for (size_t i = Resets().size(); i > 0; --i) {
        std::function<void()> run = Resets()[i - 1].run;
        run();
    }
}

} // namespace Vantor
