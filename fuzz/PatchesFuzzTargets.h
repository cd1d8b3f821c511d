#pragma once

// What the patch-list fuzzer does with each input, shared with the test that replays its corpus:
// read it as "Patches.json" the way the update does (a list used whole or not at all), check it
// against a content key as a downloaded list is, and, when it reads, hold what the update relies
// on. Errors and a refused list are the expected ends; anything else (a crash, a sanitizer
// report, a foreign exception, a name that leaves its folder) is a finding.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "content/update/PatchesConfig.h"
#include "content/update/UpdateManager.h"
#include "content/update/UpdateTypes.h"
#include "engine/core/Log.h"
#include "engine/os/Digest.h"
#include "shell/config/ContentSignature.h"

namespace Vantor::Fuzz {

inline void PreparePatchesOnce() {
    static bool prepared = [] {
        Log::SetOutput([](LogType, std::string_view) {});
        RegisterUpdateTypes();
        UpdateManager::PackagesPath = "/fuzz/packages/";
        UpdateManager::PatchesPath = "/fuzz/patches/";
        ContentSignature::Configure(Digest::NewSigningKey().publicKeyPem, false);
        return true;
    }();
    (void)prepared;
}

inline void ReadPatches(std::span<const uint8_t> data) {
    PreparePatchesOnce();
    std::string text(reinterpret_cast<const char*>(data.data()), data.size());
    // A downloaded list is checked before it is read: a signature made of the input's own tail
    // never holds, and checking it must not fail in any other way.
    if (ContentSignature::Check("Patches.json", data, data.subspan(data.size() / 2))) {
        // Refused, as it must be; the reader still has to survive the text.
    }
    Ref<PatchesConfig> config = PatchesConfig::FromJSON(text, std::nullopt);
    if (!config) {
        return;
    }
    for (const Ref<Package>& package : config->Packages) {
        std::string_view name = package->Name;
        if (name.empty() || name.find('/') != std::string_view::npos || name == "." ||
            name == ".." || package->Path != UpdateManager::PackagesPath + package->Name) {
            std::abort(); // A package's name must stay one file in the packages folder.
        }
    }
    for (const auto& [name, patch] : config->Patches) {
        if (patch->Name != name || config->FindPatchByName(name) != patch) {
            std::abort();
        }
        std::optional<std::string> refused = ContentSignature::CheckDigest(
            name, Digest::Sha256(std::string_view(name)), patch->Sha256);
        (void)refused;
    }
}

} // namespace Vantor::Fuzz
