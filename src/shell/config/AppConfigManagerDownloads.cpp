// The configuration manager's downloads: the remote client configuration, tried on each domain
// in turn, and the age-rating configuration with its cached package.
#include <algorithm>
#include <exception>

#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/os/ZipArchive.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/config/ShellSettings.h"
#include "shell/config/StartupContants.h"
#include "shell/config/TimeUtil.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

// The limit goes to the package request and the signature request separately, and anew for each
// domain, so three domains that all time out take about 45 seconds.
constexpr int kRequestTimeoutSeconds = 15;
/// Configuration packages are small; anything larger is not one.
constexpr size_t kMaxEntrySize = 16u << 20;

// Empty when there is no configuration instance; addresses and the scrambling key are then built
// with that piece missing.
std::string ProductCode() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->ProductCode() : std::string();
}

// Zero without a configuration instance, which makes `OnLastDomain` true and ends a load after its
// first attempt.
size_t DomainCount() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->DomainList.size() : 0;
}

/// Whether the rotation has reached the last configured domain.
bool OnLastDomain() {
    // With three domains this turns true at index 2, since 2 + 1 >= 3. The download loop stops on
    // it, so a load runs from the domain it starts on to the end of the list and does not come
    // round to earlier ones.
    return static_cast<size_t>(AppConfigManager::m_DomainIndex + 1) >= DomainCount();
}

// Fetched anew at each use, because the listener may be set or cleared while a routine waits.
// Callers must check for null.
IClientConfigListener* Listener() {
    return AppConfigManager::m_ClientListener.Get();
}

// A view, not a copy: the bytes must outlive it. The length is explicit, so zero bytes inside do
// not cut the text short.
std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Empty when the request has no buffer handler. The span points into the request's own buffer, so
// the request must stay alive while it is used.
std::span<const uint8_t> BodyOf(WebRequest& request) {
    auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request.downloadHandler());
    return buffer ? std::span<const uint8_t>(buffer->data().data) : std::span<const uint8_t>();
}

} // namespace

// The remote client configuration.

Bytes AppConfigManager::Decrypt(const Bytes& bytes, std::string_view key) {
    const size_t n = bytes.data.size();
    const size_t k = static_cast<size_t>(Utf16Length(key));
    if (n == 0 || k == 0) {
        return bytes;
    }
    Bytes output;
    // One byte more than the input, all zero; the loop fills the first n, so the last stays as the
    // terminating NUL.
    output.data.assign(n + 1, 0);
    const size_t rounds = (n + k - 1) / k;
    // Later rounds of the routine overwrite earlier ones, so byte j ends with the round
    // min(j / B, B - 1): one pass gives the same bytes.
    for (size_t j = 0; j < n; ++j) {
        // With n = 10 and k = 4, `rounds` is 3. Byte 5 is in round 1 and takes key byte (5 + 1) %
        // 4 = 2. Byte 9 would be in round 3, but is held to round 2 and takes key byte (9 + 2) % 4
        // = 3.
        size_t round = std::min(j / rounds, rounds - 1);
        output.data[j] =
            static_cast<uint8_t>(bytes.data[j] ^ static_cast<uint8_t>(key[(j + round) % k]));
    }
    return output;
}

// The order and spelling of the four pieces must match what the packages were scrambled with; a
// change to any of them makes existing packages unreadable.
std::string AppConfigManager::BuildSecretKey() const {
    return ProductCode() + SecretKeySeparator +
           IConfigServices::Current().GetSdkValue("ProjectId") + SecretKeySuffix;
}

// Each call moves the domain rotation on by one, so call it once per attempt and keep the result
// for logs and reports. The time in the query makes the address differ from one second to the
// next, so that a cached copy is not served for it.
std::string AppConfigManager::BuildRemoteConfigUrl() {
    std::string domain = GetNextDomain();
    return FixProtocol(domain + "/version/" + ProductCode() + "/client/" + m_sChannelCode + "/" +
                       "1" + "/" + clientConfigPKGName +
                       "?v=" + Vantor::ToString(TimeUtil::GetCurUnixTime()));
}

std::string AppConfigManager::DecryptFileDataFromZip(std::span<const uint8_t> data,
                                                     std::string_view fileName) {
    ZipArchive archive = ZipArchive::FromMemory(data);
    const ZipEntry* found = nullptr;
    for (const ZipEntry& entry : archive.Entries()) {
        // The first match in archive order wins, and a directory of the same name is passed over.
        if (!entry.isDirectory && EqualsIgnoreCase(entry.name, fileName)) {
            found = &entry;
            break;
        }
    }
    if (!found) {
        throw KeyError(std::string("the archive has no ") + std::string(fileName));
    }
    Bytes scrambled{archive.Read(*found, kMaxEntrySize)};
    // XOR has no check of its own, so a wrong key raises nothing here. It yields garbled text that
    // fails later, when it is parsed.
    Bytes plain = Decrypt(scrambled, BuildSecretKey());
    return MakeValidUtf8(AsText(plain.data));
}

// The absent result is what lets a caller fall back on a configuration loaded earlier; text that
// is merely malformed does not.
std::optional<std::string>
AppConfigManager::ReadRemoteClientCfgZipText(std::span<const uint8_t> data) {
    try {
        return DecryptFileDataFromZip(data, clientConfigJsonName);
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return std::nullopt;
    }
}

// Three outcomes: no text leaves both flags false, text that does not parse sets only `hadText`,
// and a good package sets both and replaces the held configuration.
void AppConfigManager::TakeClientConfigFrom(std::span<const uint8_t> package, bool& hadText,
                                            bool& parsed) {
    std::optional<std::string> text = ReadRemoteClientCfgZipText(package);
    hadText = text.has_value();
    parsed = false;
    if (!text) {
        return;
    }
    // Text that does not parse counts as invalid but leaves the configuration already held.
    if (std::optional<ClientConfig> config = ClientConfig::FromJson(*text)) {
        m_clientCfg = std::move(config);
        parsed = true;
    }
}

// `valid` must imply that `m_clientCfg` holds a value, since it is dereferenced unchecked. The
// scheme and the report switches are set before the listener is told, so that whatever it starts
// already works with the new configuration.
bool AppConfigManager::FinishClientConfigLoad(bool valid) {
    if (!valid) {
        return false;
    }
    m_bUseHttps = m_clientCfg->open_https == "1";
    IConfigServices::Current().ReportStartupStep(StartupContants::parse_w001_success);
    UpdateReportSwitch();
    if (IClientConfigListener* listener = Listener()) {
        listener->OnLoadRemoteAppCfgSuccess();
    }
    return true;
}

void AppConfigManager::LoadRemoteClientCfg() {
    StartRoutine(DoLoadRemoteClientCfg());
}

// Each pass tries one domain. A failed request or an invalid package moves on to the next, and the
// listener hears of a failure only after the last domain.
Routine AppConfigManager::DoLoadRemoteClientCfg() {
    while (true) {
        std::string address = BuildRemoteConfigUrl();
        Logger::Log("[AppConfigManager] RemoteConfigUrl:" + address);
        Ref<WebRequest> request = WebRequest::Get(address);
        EngineWebRequestUtil::BasicSetup(*request);
        request->SetTimeout(kRequestTimeoutSeconds);
        IConfigServices::Current().ReportStartupStep(StartupContants::send_w001);
        Ref<WebRequestAsyncOperation> sent = request->SendWebRequest();
        // The package's signature travels beside it, not a round trip after it.
        Ref<WebRequestAsyncOperation> signatureSent =
            ContentSignature::Send(address, kRequestTimeoutSeconds);
        co_await sent;

        // The services may have been replaced during the wait: ask for them anew.
        IConfigServices& services = IConfigServices::Current();
        if (request->result() != WebRequestResult::Success) {
            // Nothing will wait for the signature once the package itself has failed, so its
            // request is given up.
            ContentSignature::Discard(signatureSent);
            services.ReportException(ExceptionErrorCodes::w001, address, request->error());
            if (OnLastDomain()) {
                if (IClientConfigListener* listener = Listener()) {
                    listener->OnLoadRemoteAppCfgFailed(request->error());
                }
                co_return;
            }
            continue;
        }
        services.ReportStartupStep(StartupContants::receive_w001);
        // Reset on every pass, so that a result from one domain does not count for the next.
        bool hadText = false;
        bool parsed = false;
        std::vector<uint8_t> signature;
        co_await ContentSignature::Receive(signatureSent, signature);
        // A returned text is the reason for refusal; absent means accepted. The check covers the
        // archive bytes as received, before anything is unpacked from them.
        if (std::optional<std::string> refused =
                ContentSignature::Check("cc.pkg", BodyOf(*request), signature)) {
            // A refused package counts as one that does not read.
            Logger::LogError("[AppConfigManager] " + *refused + " (from " + address + ")");
            // Asked for again rather than through `services`, because waiting for the signature
            // was a second chance for them to be replaced.
            IConfigServices::Current().ReportException(ExceptionErrorCodes::w001, address,
                                                       *refused);
        } else {
            TakeClientConfigFrom(BodyOf(*request), hadText, parsed);
        }
        // An unreadable archive falls back on a configuration loaded earlier.
        bool valid = parsed || (!hadText && m_clientCfg.has_value());
        if (FinishClientConfigLoad(valid)) {
            co_return;
        }
        if (OnLastDomain()) {
            if (IClientConfigListener* listener = Listener()) {
                listener->OnLoadRemoteAppCfgFailed("Client Config invalid");
            }
            co_return;
        }
    }
}

// Reports the same steps as a download, though nothing is sent, and ends in the same listener
// calls. There is one source, so there is no retry.
void AppConfigManager::LoadLocalClientCfg() {
    IConfigServices& services = IConfigServices::Current();
    services.ReportStartupStep(StartupContants::send_w001);
    services.ReportStartupStep(StartupContants::receive_w001);
    bool hadText = false;
    bool parsed = false;
    try {
        std::optional<Bytes> package = SafeReadFile(ClientConfigZipPath());
        if (!package) {
            Logger::LogError("[AppConfigManager] LoadLocalClientCfg: no " + ClientConfigZipPath());
        } else {
            TakeClientConfigFrom(package->data, hadText, parsed);
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
    // A missing or unreadable file leaves `hadText` false, so a configuration already held still
    // counts as success. Text that does not parse fails even then.
    bool valid = parsed || (!hadText && m_clientCfg.has_value());
    if (!FinishClientConfigLoad(valid)) {
        if (IClientConfigListener* listener = Listener()) {
            listener->OnLoadRemoteAppCfgFailed("Client Config invalid");
        }
    }
}

// The age-rating configuration.

std::string AppConfigManager::BuildAgeConfigUrl() const {
    // The version in the query gives each new version an address of its own.
    return FixProtocol((m_clientCfg ? m_clientCfg->domain_dyn_conf : std::string()) +
                       "/GameConfig/" + ProductCode() + "/age/" + (IsPreStatus() ? "pre" : "1") +
                       "/age.pkg?v=" + GetAgeVersion());
}

// Unlike the client configuration, this entry is stored unscrambled, so no key is involved.
std::optional<std::string> AppConfigManager::ReadAgePackageText(std::span<const uint8_t> package) {
    try {
        ZipArchive archive = ZipArchive::FromMemory(package);
        const ZipEntry* entry = archive.Find("age.json");
        if (!entry) {
            Logger::LogError("[AppConfigManager] the age package has no age.json");
            return std::nullopt;
        }
        return MakeValidUtf8(AsText(archive.Read(*entry, kMaxEntrySize)));
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return std::nullopt;
    }
}

// The built-in asset is consulted only when no cached package exists; a cached one that does not
// read leaves the text at "{}". Both ways out leave `m_ageCfg` set, which `GetAgeConfig` and
// `DoGetAgeConfig` rely on when they dereference it.
void AppConfigManager::LoadLocalAgeConfig() {
    std::string text = "{}";
    if (IsFileExists(AgePackPath())) {
        try {
            if (std::optional<Bytes> package = SafeReadFile(AgePackPath())) {
                if (std::optional<std::string> entry = ReadAgePackageText(package->data)) {
                    text = std::move(*entry);
                }
            }
        } catch (const std::exception&) {
            Logger::LogException(std::current_exception());
        }
    } else if (Ref<Object> builtin = Resources::Load("age", &TypeOf<TextAsset>())) {
        text = static_cast<TextAsset*>(builtin.Get())->text();
    }
    std::optional<AgeConfig> config = AgeConfig::FromJson(text);
    if (!config) {
        // A record without a version, so that the next step fetches the package again.
        m_ageCfg = AgeConfig{};
        return;
    }
    // A package need not name its version; the one recorded at the last successful download then
    // stands in.
    if (config->version.empty()) {
        config->version = SettingsStore::Instance().GetString("AGE_VERSION", "");
    }
    m_ageCfg = std::move(config);
}

void AppConfigManager::GetAgeConfig() {
    LoadLocalAgeConfig();
    // Any difference starts a download, an older version as well as a newer one. The routine then
    // tells the listener itself, hence the early return.
    if (m_ageCfg->version != GetAgeVersion()) {
        StartRoutine(DoGetAgeConfig());
        return;
    }
    if (IClientConfigListener* listener = Listener()) {
        listener->OnLoadAgeCfgComplete();
    }
}

Routine AppConfigManager::DoGetAgeConfig() {
    std::string address = BuildAgeConfigUrl();
    Logger::LogWarning("[AppConfigManager] AgeConfigUrl:" + address);
    Ref<WebRequest> request = WebRequest::Get(address);
    EngineWebRequestUtil::BasicSetup(*request);
    request->SetTimeout(kRequestTimeoutSeconds);
    Ref<WebRequestAsyncOperation> sent = request->SendWebRequest();
    Ref<WebRequestAsyncOperation> signatureSent =
        ContentSignature::Send(address, kRequestTimeoutSeconds);
    co_await sent;

    if (request->result() != WebRequestResult::Success) {
        ContentSignature::Discard(signatureSent);
        IConfigServices::Current().ReportException(ExceptionErrorCodes::age, address,
                                                   request->error());
    } else {
        std::span<const uint8_t> body = BodyOf(*request);
        std::vector<uint8_t> signature;
        co_await ContentSignature::Receive(signatureSent, signature);
        std::optional<std::string> refused = ContentSignature::Check("age.pkg", body, signature);
        if (refused) {
            Logger::LogError("[AppConfigManager] " + *refused + " (from " + address + ")");
        }
        // A refused package is not opened at all, and from here on is treated like one that does
        // not read.
        std::optional<std::string> text = refused ? std::nullopt : ReadAgePackageText(body);
        // Only a package that reads is cached and recorded; otherwise the next start asks
        // again and the record held stays.
        if (text && AgeConfig::FromJson(*text)) {
            std::string version = GetAgeVersion();
            // The body is copied because it is a view into the request. The write is only queued,
            // but pending writes are visible to reads, so the reload just below already gets the
            // new package.
            SafeWriteFile(AgePackPath(), Bytes{std::vector<uint8_t>(body.begin(), body.end())},
                          true, nullptr);
            LoadLocalAgeConfig();
            // Set by hand because the reload ran before the new version was recorded, and may have
            // filled an empty version with the previous one.
            m_ageCfg->version = version;
            SettingsStore::Instance().SetString("AGE_VERSION", version);
            SaveShellSettings();
        } else {
            Logger::LogError("[AppConfigManager] the age package from " + address +
                             " does not read; the configuration held stays");
        }
    }
    // Reached after failure too: the listener is told that the step is over, and `m_ageCfg` then
    // still holds the record loaded before the download.
    if (IClientConfigListener* listener = Listener()) {
        listener->OnLoadAgeCfgComplete();
    }
}

} // namespace Vantor
