#include "shell/config/AppRepair.h"

#include <exception>

#include "engine/core/SettingsStore.h"
#include "engine/os/File.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ShellSettings.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// Deletes a folder with its content; a failure, a missing folder included, is logged.
void DeleteFolder(const std::string& path) {
    try {
        if (!Directory::Delete(path, true)) {
            throw IOError("cannot delete " + path + ": no such folder");
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
}

void DeleteFolderIfPresent(const std::string& path) {
    if (!path.empty() && Directory::Exists(path)) {
        DeleteFolder(path);
    }
}

} // namespace

void Describe(TypeBuilder<AppRepair::RepairType>& type) {
    type.Value("RepairPatches", AppRepair::RepairType::RepairPatches)
        .Value("RepairPackages", AppRepair::RepairType::RepairPackages)
        .Value("RepairPatchesAndPackages", AppRepair::RepairType::RepairPatchesAndPackages);
}

void AppRepair::Describe(TypeBuilder<AppRepair>& type) {
    type.Method("RequestRepairOnRestart", &AppRepair::RequestRepairOnRestart, Script | Unsafe)
        .Method("RepairImmediateIfNeeded", &AppRepair::RepairImmediateIfNeeded, Script | Unsafe)
        .Property(
            "REPAIR_PREFS_KEY", +[] { return REPAIR_PREFS_KEY; }, Script);
}

void AppRepair::RequestRepairOnRestart(RepairType type) {
    SettingsStore::Instance().SetInt(REPAIR_PREFS_KEY, static_cast<int>(type));
    SaveShellSettings();
}

void AppRepair::RepairImmediateIfNeeded() {
    SettingsStore& settings = SettingsStore::Instance();
    int kind = settings.GetInt(REPAIR_PREFS_KEY, 0);
    if (kind < 1 || kind > 3) {
        return;
    }
    settings.DeleteKey(REPAIR_PREFS_KEY);
    SaveShellSettings();
    switch (static_cast<RepairType>(kind)) {
    case RepairType::RepairPatches:
        DeleteFolder(AppConfigManager::PatchesPath());
        break;
    case RepairType::RepairPackages:
        DeleteFolder(AppConfigManager::PackagesPath());
        break;
    case RepairType::RepairPatchesAndPackages:
        DeleteFolderIfPresent(AppConfigManager::PatchesHomePath());
        break;
    }
    DeleteFolderIfPresent(AppConfigManager::GameCacheHomePath);
}

} // namespace Vantor
