#pragma once

namespace Vantor {

/// Whether this is the first run of a library's `RegisterTypes` since the program started or
/// class state was last put back. Each library's `RegisterTypes` registers the libraries it
/// builds on first and begins with this, so that a library below many others runs once instead
/// of once for every path down to it.
bool FirstRegistration(void (*registerTypes)());

/// Holds back the registry's finishing while many libraries register in a row, and finishes
/// once when the outermost batch ends. Each library's registration ends by finishing the
/// registry, and each finishing walks every type known so far: at start-up, over fifty such
/// walks of a thousand types cost more than the registrations themselves. Nothing may use the
/// registry's finished tables (script names, member tables) inside a batch.
class RegistrationBatch {
public:
    RegistrationBatch() noexcept;
    ~RegistrationBatch();
    RegistrationBatch(const RegistrationBatch&) = delete;
    RegistrationBatch& operator=(const RegistrationBatch&) = delete;

    /// Whether a batch is open: the registry's finishing waits for its end.
    static bool Open() noexcept;
};

} // namespace Vantor
