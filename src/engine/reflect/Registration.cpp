#include "engine/reflect/Registration.h"

#include <unordered_set>

#include "engine/core/ClassState.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

int s_BatchDepth = 0;

std::unordered_set<void (*)()>& Ran() {
    static std::unordered_set<void (*)()> ran;
    return ran;
}

} // namespace

bool FirstRegistration(void (*registerTypes)()) {
    auto& ran = Ran();
    if (ran.empty()) {
        // A reset of class state may undo what a registration set up (importers, kept values),
        // so the next registration after it runs whole again.
        ClassState::AddReset([] { Ran().clear(); });
    }
    return ran.insert(registerTypes).second;
}

RegistrationBatch::RegistrationBatch() noexcept {
    ++s_BatchDepth;
}

RegistrationBatch::~RegistrationBatch() {
    if (--s_BatchDepth == 0) {
        Registry::Instance().Finish();
    }
}

bool RegistrationBatch::Open() noexcept {
    return s_BatchDepth > 0;
}

} // namespace Vantor
