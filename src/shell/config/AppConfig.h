#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Event.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

/// The build's configuration: a data asset packed with the application, one per product code,
/// holding the locales that the build offers, the update and logging switches, the configuration
/// domains, the resource-debug settings and the key of quick-test archives. At run time its copy
/// also carries the product code that the SDK reported and the current locale. Only the copy that
/// `Initialize` makes is used; the packaged asset is never changed.
class AppConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<AppConfig>& type);

    /// The built-in asset used when the product has none of its own.
    static constexpr std::string_view APP_CONFIG_NAME = "appconfig";
    /// Where the chosen locale persists in the settings store.
    static constexpr std::string_view LOCALE_PREFS_KEY = "Vantor.AppConfig.CurrentLocale";
    /// Every locale code that the system knows, in this order.
    static const std::vector<std::string> ALL_SUPPORTED_LOCALES;

    /// Raised after a successful locale switch.
    static Event<void()> LocaleChanged;

    /// Loads the product's built-in asset, or "appconfig" when there is none, and settles the
    /// locale: the stored one while supported, else the device's, else `DefaultLocale`. Does
    /// nothing once a copy is loaded.
    static void Initialize(std::string_view productCode, std::string_view deviceLanguage);
    /// Destroys the run-time copy at once; the next `Initialize` loads anew.
    static void Deinitialize();
    /// The loaded copy, or null.
    static AppConfig* Instance();

    /// The locale code for a device language tag ("zh-Hant-TW" gives "tw"); empty for a tag
    /// that it does not know, a bare code without a hyphen, or none.
    static std::string DeviceLanguageToLocale(std::string_view lang);

    const std::string& ProductCode() const noexcept { return productCode; }
    const std::string& Locale() const noexcept { return currentLocale; }
    std::string SupportedLocalesStr() const;
    /// The locale of patches and packages: `DefaultLocale` when forced, else the current one.
    const std::string& PatchLocale() const noexcept;

    /// Makes a supported locale current, stores it and raises `LocaleChanged`; false, changing
    /// nothing, for an empty, unsupported or already current one. Neither the locale header of
    /// web requests nor the resource manager's locale follow: both are copied at start-up.
    bool SwitchToLocale(std::string_view targetLocale);

    std::string DefaultLocale = "cn";
    std::vector<std::string> SupportedLocales{"cn"};
    bool UseAppUpdate = true;
    bool UseResUpdate = true; ///< For the scripts.
    bool UseServerListUpdate = true;
    bool ForcePatchUseDefaultLocale = false;
    bool UseLog = true; ///< The engine's own log is on.
    bool UseOBB = false;
    bool UsePAD = false; ///< Install-time asset packs are mounted.
    bool UseOBBPatch = false;
    std::string InstallTime; ///< ","-separated names of the install-time asset packs.
    bool AndroidUseInternalStorage = true;
    bool PCUsePreRelease = true;
    bool PCSkipMountPatches = true;
    bool EditorSkipUpdate = false;
    bool SkipUpdateForReview = false;
    bool PCSkipUpdateServerList = false;
    int32_t StartupFPS = 30;
    bool StartupLockScreen = true;       ///< The screen never sleeps.
    std::vector<std::string> DomainList; ///< Configuration domains, tried in turn.
    std::string ResDebugServer = "http://127.0.0.1:8088";
    bool ResDebugSync = false;
    bool ResDebugVFS = false;
    bool ResDebugAssets = false;
    /// The PEM public key that signs quick-test archives of Lua files; empty, none is accepted.
    /// Not visible to scripts, which the archives override.
    std::string QuickTestKeyPem;
    /// The publisher's public key (PEM) that downloaded content must be signed with; when
    /// empty, the key that the application's package carries ("content-key.pem").
    std::string ContentKeyPem;
    /// Without any key, use downloaded content that carries no signature (tests, and a
    /// developer's own unsigned content); a build that has a key checks everything regardless.
    bool AcceptUnsignedContent = false;
    std::string currentLocale; ///< Run time only.
    std::string productCode;   ///< Run time only.
    std::string h5ChannelCode;

private:
    void SettleLocale(std::string_view deviceLanguage);
    bool IsSupported(std::string_view locale) const;
    void StoreLocale();
};

} // namespace Vantor
