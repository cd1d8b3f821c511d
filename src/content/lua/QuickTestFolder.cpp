/*
 * Fetches signed test scripts for pre-release builds and, separately, reads Lua and JSON from
 * local folders by asset path. The download routine gets the archive, then its signature, and
 * passes both to the acceptance step, which adds to the shared script map only after the signature
 * verifies. Download failures are logged rather than returned, so a caller learns the outcome from
 * that map. The local-folder half lower-cases an asset path, swaps its known root for a configured
 * folder and reads the result.
 */
#include "content/lua/QuickTestFolder.h"

#include <algorithm>
#include <filesystem>

#include "content/lua/HostServices.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/Component.h"
#include "shell/config/ClientConfig.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace fs = std::filesystem;

namespace {

// `part` must not be empty: an empty match erases nothing and the loop would not end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that itself contains `from` is not
        // replaced again: "a" to "aa" turns "ba" into "baa".
        at += to.size();
    }
    return text;
}

/// Maps a path under either JSON root into `jsonPath`; none outside both.
std::optional<std::string> MapJson(std::string_view path) {
    std::string lower = ToLower(path);
    if (!PCTestMode::jsonPath) {
        return std::nullopt;
    }
    // These roots end in a slash, so `jsonPath` needs one too: with "d:/json/",
    // "Assets/Game/Data/Json/Item/A.json" becomes "d:/json/item/a.json". The rest of the path is
    // lower-cased as well, which matters on a case-sensitive file system.
    for (std::string_view root : {PCTestMode::LUA_JSON_EP_ROOT, PCTestMode::LUA_JSON_BP_ROOT}) {
        if (lower.starts_with(root)) {
            return ReplaceAll(lower, root, *PCTestMode::jsonPath);
        }
    }
    return std::nullopt;
}

// The span points into the request's own buffer, so the request must outlive it. A request without
// a buffer handler gives an empty span.
std::span<const uint8_t> BodyOf(const WebRequest& request) {
    auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request.downloadHandler());
    return buffer ? std::span<const uint8_t>(buffer->data().data) : std::span<const uint8_t>{};
}

} // namespace

void QuickTestFolder::Describe(TypeBuilder<QuickTestFolder>& type) {
    // Scripts get the form that takes a component under the name "StartDownload", since a routine
    // has to be started on one.
    type.Property("IsOpen", &QuickTestFolder::IsOpen, Script)
        .Method("StartDownload", &QuickTestFolder::StartDownloadOn, Script);
}

bool QuickTestFolder::IsOpen() {
    return HostServices::IsPreStatus() &&
           SettingsStore::Instance().GetInt("loadQuickTestFolder", 0) == 1;
}

std::string QuickTestFolder::ArchiveUrl() {
    const ClientConfig& config = HostServices::Config();
    // With cdn_list "main$host1,backup$host2" and res_url "x/res/y" the address is
    // "host1/res/qeb.zip" before the protocol is fixed. Only the first list entry counts, and a
    // missing '$' or '/' part becomes an empty string instead of an index out of range.
    std::vector<std::string> cdn = Split(Split(config.cdn_list, ',').front(), '$');
    std::vector<std::string> resource = Split(config.res_url, '/');
    std::string address = cdn.size() > 1 ? cdn[1] : std::string();
    std::string folder = resource.size() > 1 ? resource[1] : std::string();
    return HostServices::FixProtocol(address + "/" + folder + "/" + "qeb.zip");
}

bool QuickTestFolder::Accept(std::span<const uint8_t> archive, std::span<const uint8_t> signature) {
    std::string keyPem = HostServices::QuickTestKeyPem();
    if (keyPem.empty()) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning(
            "QuickTestFolder archive refused: no key to verify it (the build configuration's "
            "QuickTestKeyPem is empty)"));
        return false;
    }
    // Starts as false so that an error thrown for the key or signature ends in the same refusal as
    // a mismatch. The archive is not opened before this check has passed.
    bool verified = false;
    try {
        verified = Digest::VerifySignature(keyPem, archive, signature);
    } catch (const Error& error) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning("QuickTestFolder key error:" + error.Message()));
    }
    if (!verified) {
        ZQ_LOG_WARNING_CALL(
            Logger::LogWarning("QuickTestFolder archive refused: its signature does not verify"));
        return false;
    }
    // An error in here stops the reading but keeps the files already added, and the result is
    // still true: it tells that the signature verified, not that every entry was loaded.
    try {
        ZipArchive zip = ZipArchive::FromMemory(archive);
        for (const ZipEntry& entry : zip.Entries()) {
            // Looks for ".lua" anywhere in the entry's name, so "ui/main.lua.txt" is taken too,
            // under the key "main.txt".
            if (entry.name.empty() || entry.name.find(".lua") == std::string::npos) {
                continue;
            }
            std::string key = RemoveAll(Split(entry.name, '/').back(), ".lua");
            std::vector<uint8_t> bytes = zip.Read(entry);
            // Read as UTF-8 text: what is not well-formed is replaced.
            std::string text = MakeValidUtf8(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            // Folders are not part of the key, so "a/init.lua" and "b/init.lua" collide on "init".
            // The map is not cleared in this method, so accepting the same archive twice without a
            // clear collides as well.
            if (luaFiles.contains(key)) {
                throw ArgumentError("An item with the same key has already been added. Key: " +
                                    key);
            }
            luaFiles.emplace(key, Bytes{{text.begin(), text.end()}});
            ZQ_LOG_INFO_CALL(Logger::Log("QuickTestFolder Add fileName: " + key));
        }
    } catch (const Error& error) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning("QuickTestFolder error:" + error.Message()));
    }
    return true;
}

Routine QuickTestFolder::StartDownload(Callback<void()> callback) {
    // Cleared before the first request, so a failed or refused download leaves no scripts of an
    // earlier one.
    luaFiles.clear();
    std::string url = ArchiveUrl();
    ZQ_LOG_INFO_CALL(Logger::Log("QuickTestFolder url: " + url));
    Ref<WebRequest> archive = WebRequest::Get(url);
    archive->SetTimeout(30);
    co_await archive->SendWebRequest();
    // Requested whatever became of the archive; both results are examined together below.
    Ref<WebRequest> signature = WebRequest::Get(url + ".sig");
    signature->SetTimeout(30);
    co_await signature->SendWebRequest();
    // When both requests failed, the archive's error is the one logged.
    const WebRequest* failed = archive->result() != WebRequestResult::Success     ? archive.Get()
                               : signature->result() != WebRequestResult::Success ? signature.Get()
                                                                                  : nullptr;
    std::span<const uint8_t> archiveBytes = BodyOf(*archive);
    if (failed != nullptr) {
        ZQ_LOG_WARNING_CALL(
            Logger::LogWarning("QuickTestFolder download error:" + failed->error()));
    } else if (archiveBytes.empty()) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning("QuickTestFolder download.data == null"));
    } else {
        // The result is not needed: a refusal has already been logged, and the callback runs
        // either way.
        Accept(archiveBytes, BodyOf(*signature));
    }
    if (callback) {
        callback();
    }
}

RoutineHandle QuickTestFolder::StartDownloadOn(Component* host, Callback<void()> callback) {
    // Checked before the routine is created, so a bad host throws to the caller and the callback
    // does not run.
    if (host == nullptr || host->IsDestroyed()) {
        throw ArgumentError("StartDownload: the component is none or destroyed");
    }
    return host->StartRoutine(StartDownload(std::move(callback)));
}

// --- PCTestMode ----------------------------------------------------------------------------------

std::optional<Bytes> PCTestMode::LoadLuaFile(std::string_view path) {
    std::string lower = ToLower(path);
    if (!luaPath) {
        return std::nullopt;
    }
    std::optional<std::string> mapped;
    // Unlike the JSON roots these have no trailing slash, so `luaPath` should have none: with
    // "d:/lua", "assets/game/lua/ui/a.lua" becomes "d:/lua/ui/a.lua".
    for (std::string_view root : {LUA_GMAE_EP_ROOT, LUA_GAME_BP_ROOT}) {
        if (lower.starts_with(root)) {
            mapped = ReplaceAll(lower, root, *luaPath);
            break;
        }
    }
    // A path outside both roots is an ordinary case and gives none silently; only a mapped file
    // that is missing is logged.
    if (!mapped) {
        return std::nullopt;
    }
    if (!File::Exists(*mapped)) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning("Lua file not found! " + *mapped));
        return std::nullopt;
    }
    return Bytes{File::ReadAllBytes(*mapped)};
}

std::optional<std::string> PCTestMode::LoadJsonFile(std::string_view path) {
    std::optional<std::string> mapped = MapJson(path);
    if (!mapped) {
        return std::nullopt;
    }
    if (!File::Exists(*mapped)) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning("Json file not found! " + *mapped));
        return std::nullopt;
    }
    return File::ReadAllText(*mapped);
}

std::optional<std::vector<std::string>> PCTestMode::LoadJsonFiles(std::string_view folder) {
    std::optional<std::string> mapped = MapJson(folder);
    if (!mapped) {
        return std::vector<std::string>{};
    }
    std::error_code error;
    // The overload with an error code gives false for a folder that cannot be examined, where the
    // other would throw.
    if (!fs::is_directory(*mapped, error)) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning("Json file not found! " + *mapped));
        return std::nullopt;
    }
    std::vector<std::string> texts;
    // The iterator does not descend into subfolders and its order is unspecified, so callers
    // cannot rely on the order of the texts. The extension test is case-sensitive.
    for (const fs::directory_entry& entry : fs::directory_iterator(*mapped)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            texts.push_back(File::ReadAllText(entry.path().string()));
        }
    }
    return texts;
}

bool PCTestMode::WriteJsonFile(std::string_view path, std::string_view content) {
    std::optional<std::string> mapped = MapJson(path);
    // False means only that the path did not map. There is no existence test as in the loads,
    // because the target may be a new file.
    if (!mapped) {
        return false;
    }
    File::WriteAllText(*mapped, content);
    return true;
}

} // namespace Vantor
