/*
 * Turns the text of the patch list into package and patch objects with local paths, and loads and
 * saves the small record of update state. A list is first read into plain shapes whose numbers are
 * still text, then each item is converted and checked into the objects that the rest of the
 * program uses. The conversion helpers throw, and FromJSON catches at one place, so a single bad
 * item drops the whole list. The state record is more lenient: Load keeps what it could read and
 * always gives a record. Paths come from the update manager's folders, which must be set before a
 * list is read.
 */
#include "content/update/PatchesConfig.h"

#include <limits>

#include "content/update/UpdateManager.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

// The shapes of "Patches.json" while it is read: every scalar is a decimal number in a string.

struct PackagesJSONItem {
    std::string Name;
    // The numbers start as "0" and not as empty text, so an item whose number was not filled in
    // converts to zero instead of failing.
    std::string Size = "0";
    std::string Crc = "0";
    std::string Auto = "0";
    std::vector<std::string> SegCrc;
    std::string Sha256;

    bool operator==(const PackagesJSONItem&) const = default;
    static void Describe(TypeBuilder<PackagesJSONItem>& type) {
        type.Field("Name", &PackagesJSONItem::Name, Stored)
            .Field("Size", &PackagesJSONItem::Size, Stored)
            .Field("Crc", &PackagesJSONItem::Crc, Stored)
            .Field("Auto", &PackagesJSONItem::Auto, Stored)
            .Field("SegCrc", &PackagesJSONItem::SegCrc, Stored)
            .Field("Sha256", &PackagesJSONItem::Sha256, Stored);
    }
};

// Has no version of its own: the version is taken from the name when the item is converted.
struct PatchesJSONItem {
    std::string Name;
    std::string Size = "0";
    std::string Crc = "0";
    std::string Sha256;

    bool operator==(const PatchesJSONItem&) const = default;
    static void Describe(TypeBuilder<PatchesJSONItem>& type) {
        type.Field("Name", &PatchesJSONItem::Name, Stored)
            .Field("Size", &PatchesJSONItem::Size, Stored)
            .Field("Crc", &PatchesJSONItem::Crc, Stored)
            .Field("Sha256", &PatchesJSONItem::Sha256, Stored);
    }
};

// The two lists are optional so that a missing one can be told from an empty one. FromJSON refuses
// the first and accepts the second, which simply yields no entries.
struct PatchesJSON {
    std::string MaxVersion = "0";
    std::optional<std::vector<PackagesJSONItem>> Package;
    std::optional<std::vector<PatchesJSONItem>> Patch;

    bool operator==(const PatchesJSON&) const = default;
    static void Describe(TypeBuilder<PatchesJSON>& type) {
        type.Field("MaxVersion", &PatchesJSON::MaxVersion, Stored)
            .Field("Package", &PatchesJSON::Package, Stored)
            .Field("Patch", &PatchesJSON::Patch, Stored);
    }
};

// `what` names the value in the error text. Within FromJSON the throw ends the reading of the
// list; a direct caller of VersionFromName has to handle it.
int32_t ParseInt32(const std::string& text, std::string_view what) {
    auto value = TryParseInt32(text);
    if (!value) {
        throw FormatError(Format("{} \"{}\" is not a 32-bit decimal number", what, text));
    }
    return *value;
}

// Parsed in 64 bits and then checked, so 4294967295 is accepted while 4294967296 and -1 are
// refused instead of wrapping round to a wrong size or checksum.
uint32_t ParseUInt32(const std::string& text, std::string_view what) {
    auto value = TryParseInt64(text);
    if (!value || *value < 0 || *value > std::numeric_limits<uint32_t>::max()) {
        throw FormatError(Format("{} \"{}\" is not an unsigned 32-bit decimal number", what, text));
    }
    return static_cast<uint32_t>(*value);
}

// A package name is joined to the packages folder and the file is then written, copied over and
// deleted: only one plain file name may come from the server.
const std::string& RequirePlainFileName(const std::string& name) {
    // The view is given its length of 3 because a plain C string would end at the zero byte and
    // leave that character out of the search. "sub/a.pkg" and ".." are refused, "a.pkg" passes.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        throw FormatError(Format("the package name \"{}\" is not a plain file name", name));
    }
    return name;
}

// The static's initializer runs on the first call only, also when several threads arrive together.
// If it throws, the static stays unset and the next call tries again. Finish comes after the three
// shapes are registered.
void RegisterShapesOnce() {
    static bool registered = [] {
        auto& registry = Registry::Instance();
        registry.Register<PackagesJSONItem>();
        registry.Register<PatchesJSONItem>();
        registry.Register<PatchesJSON>();
        registry.Finish();
        return true;
    }();
    (void)registered;
}

} // namespace

void ResPkg::Describe(TypeBuilder<ResPkg>& type) {
    type.Field("Name", &ResPkg::Name, Script)
        .Field("Size", &ResPkg::Size, Script)
        .Field("Sha256", &ResPkg::Sha256, Script)
        .Field("Path", &ResPkg::Path, Script)
        .Field("IsNew", &ResPkg::IsNew, Script);
}

void Package::Describe(TypeBuilder<Package>& type) {
    type.Base<ResPkg>()
        .Constructor<>()
        .Field("Auto", &Package::Auto, Script)
        .Field("SegCrc", &Package::SegCrc, Script)
        .Field("Crc", &Package::Crc, Script);
}

// The computed SHA-256 is not listed, so scripts see the current CRC but not the current digest.
void Patch::Describe(TypeBuilder<Patch>& type) {
    type.Base<ResPkg>()
        .Constructor<>()
        .Field("Crc", &Patch::Crc, Script)
        .Field("Version", &Patch::Version, Script)
        .Field("CurCrc", &Patch::CurCrc, Script)
        .Field("Ready", &Patch::Ready, Script);
}

// "0_12.pkg" splits into "0", "12" and "pkg" and gives 12; "7.pkg" splits into "7" and "pkg" and
// gives 7. A name such as "a_1_2.pkg" has four parts and gives 0 without an error, while "0_x.pkg"
// throws.
int32_t Patch::VersionFromName(std::string_view name) {
    std::vector<std::string> parts = Split(name, {"_", "."});
    if (parts.size() == 3) {
        return ParseInt32(parts[1], "the version of a patch");
    }
    if (parts.size() == 2) {
        return ParseInt32(parts[0], "the version of a patch");
    }
    return 0;
}

// The default stands for the last parameter of FromJSON, so a script may pass the text alone and
// get the paths of the running version.
void PatchesConfig::Describe(TypeBuilder<PatchesConfig>& type) {
    type.Field("MaxVersion", &PatchesConfig::MaxVersion, Script)
        .Field("Packages", &PatchesConfig::Packages, Script)
        .Field("Patches", &PatchesConfig::Patches, Script)
        .Method("FromJSON", &PatchesConfig::FromJSON, Script)
        .Defaults(std::optional<std::string>())
        .Method("FindPatchByName", &PatchesConfig::FindPatchByName, Script);
}

Ref<PatchesConfig> PatchesConfig::FromJSON(const std::optional<std::string>& text,
                                           const std::optional<std::string>& version) {
    if (!text || text->empty()) {
        return nullptr;
    }
    try {
        // Done inside the try and before parsing, which needs the shapes; a failed registration is
        // logged like a bad list.
        RegisterShapesOnce();
        auto shape = Json::FromJson<PatchesJSON>(*text, "Patches.json");
        if (shape.MaxVersion.empty() || !shape.Package || !shape.Patch) {
            return nullptr;
        }
        std::string packagesFolder = UpdateManager::PackagesPath;
        std::string patchesFolder = UpdateManager::PatchesPath;
        if (version) {
            // The folders are expected to contain the running version. With "1.2.0" running and
            // "1.1.0" asked for, a folder "data/1.2.0/" becomes "data/1.1.0/". An empty running
            // version gives nothing to search for, so the folders stay as they are.
            const std::string& current = Application::version();
            if (!current.empty()) {
                packagesFolder = Replace(packagesFolder, current, *version);
                patchesFolder = Replace(patchesFolder, current, *version);
            }
        }
        auto config = MakeRef<PatchesConfig>();
        config->MaxVersion = ParseInt32(shape.MaxVersion, "MaxVersion");
        // Folder and name are joined with no separator added, so the folder has to end with one. A
        // throw from any field leaves the half-built config to be released.
        for (const PackagesJSONItem& item : *shape.Package) {
            auto package = MakeRef<Package>();
            package->Name = RequirePlainFileName(item.Name);
            package->Size = ParseUInt32(item.Size, "the size of a package");
            package->SegCrc = item.SegCrc;
            package->Sha256 = item.Sha256;
            package->Path = packagesFolder + item.Name;
            package->Auto = ParseInt32(item.Auto, "Auto");
            package->Crc = ParseUInt32(item.Crc, "the checksum of a package");
            config->Packages.push_back(package);
        }
        for (const PatchesJSONItem& item : *shape.Patch) {
            auto patch = MakeRef<Patch>();
            patch->Name = item.Name;
            patch->Crc = ParseUInt32(item.Crc, "the checksum of a patch");
            patch->Size = ParseUInt32(item.Size, "the size of a patch");
            patch->Sha256 = item.Sha256;
            patch->Path = patchesFolder + item.Name;
            patch->Version = Patch::VersionFromName(item.Name);
            // Patches are looked up by name, so a name must stand for one entry. A second one
            // refuses the list instead of leaving it open which size and checksum count.
            if (config->Patches.Contains(item.Name)) {
                throw FormatError(Format("the patch {} is listed twice", item.Name));
            }
            config->Patches.TryAdd(item.Name, patch);
        }
        return config;
    } catch (const std::exception&) {
        // Reached by parse errors and by each throwing helper above; the caller only sees null.
        Logger::LogException(std::current_exception());
        return nullptr;
    }
}

// Find gives a pointer into the map, so a counted reference is returned, which stays valid if the
// map changes later. An unknown name gives null.
Ref<Patch> PatchesConfig::FindPatchByName(std::string_view name) const {
    const Ref<Patch>* found = Patches.Find(std::string(name));
    return found ? *found : nullptr;
}

void UpdateCacheDataConfig::Describe(TypeBuilder<UpdateCacheDataConfig>& type) {
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("LastAppVersion", &UpdateCacheDataConfig::LastAppVersion, Stored | Script)
        .Field("PatchesResVersion", &UpdateCacheDataConfig::PatchesResVersion, Stored | Script)
        .Field("LocalResVersion", &UpdateCacheDataConfig::LocalResVersion, Stored | Script)
        .Field("MaxResVersionFirstDownload", &UpdateCacheDataConfig::MaxResVersionFirstDownload,
               Stored | Script)
        .Method("Load", &UpdateCacheDataConfig::Load, Script)
        .Method("Save", &UpdateCacheDataConfig::Save, Script);
}

// A missing file is not an error and yields the default values. If the third stored field is bad,
// the first two keep their read values and the others keep their defaults. A key absent from the
// file is skipped in the same way.
Ref<UpdateCacheDataConfig> UpdateCacheDataConfig::Load() {
    auto record = MakeRef<UpdateCacheDataConfig>();
    try {
        if (File::Exists(UpdateManager::CacheJsonPath)) {
            std::string text = File::ReadAllText(UpdateManager::CacheJsonPath);
            JsonValue json = JsonValue::Parse(text, UpdateManager::CacheJsonPath);
            JsonReader reader(UpdateManager::CacheJsonPath);
            // Field by field, so that a bad value keeps what was read before it.
            for (const MemberInfo* field : TypeOf<UpdateCacheDataConfig>().StoredFields()) {
                if (const JsonValue* value = json.Find(field->name)) {
                    reader.ReadMember(*value, record.Get(), *field);
                }
            }
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
    return record;
}

// The keys are written by hand but read back through the names registered in Describe. A new
// stored field must be added in both places under the same name, or it will not survive a restart.
// Unlike in Load, a failure here reaches the caller.
void UpdateCacheDataConfig::Save() const {
    JsonValue json = JsonValue::Object();
    json.Set("LastAppVersion", JsonValue(LastAppVersion));
    json.Set("PatchesResVersion", JsonValue(PatchesResVersion));
    json.Set("LocalResVersion", JsonValue(LocalResVersion));
    json.Set("MaxResVersionFirstDownload", JsonValue(MaxResVersionFirstDownload));
    File::WriteAllTextAtomic(UpdateManager::CacheJsonPath, json.Write());
}

} // namespace Vantor
