/*
 * Saves the settings store when it has a path, and logs a standard exception from the save instead
 * of passing it on.
 */
#include "shell/config/ShellSettings.h"

#include <exception>

#include "engine/core/SettingsStore.h"
#include "shell/core/Logger.h"

namespace Vantor {

void SaveShellSettings() {
    SettingsStore& store = SettingsStore::Instance();
    if (store.Path().empty()) {
        return;
    }
    try {
        store.Save();
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
}

} // namespace Vantor
