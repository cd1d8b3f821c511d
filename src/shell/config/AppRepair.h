#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// Lets the game throw away its downloaded content at the next start: a script records a repair
/// kind in the settings store, and the before-scene hook carries it out before anything reads
/// the storage folders. The way out of corrupt patches or packages.
class AppRepair {
public:
    static void Describe(TypeBuilder<AppRepair>& type);

    enum class RepairType : int32_t {
        RepairPatches = 1,
        RepairPackages = 2,
        RepairPatchesAndPackages = 3,
    };

    static constexpr std::string_view REPAIR_PREFS_KEY = "Vantor.RepairOnRestart";

    /// Records the repair for the next start.
    static void RequestRepairOnRestart(RepairType type);
    /// Carries out a recorded repair now. The record goes first, so a repair that fails is not
    /// tried again; each deletion that fails is logged and the next still runs. The game cache
    /// goes too, once the configuration manager has named it (after an in-process restart).
    static void RepairImmediateIfNeeded();
};

void Describe(TypeBuilder<AppRepair::RepairType>& type);

} // namespace Vantor
