/*
 * Holds the one run-time copy of the build's configuration and settles which locale the game runs
 * in. Initialize picks a packaged asset, clones it into a function-local slot and fixes the locale
 * from the settings store, the device language or the default; Instance then hands out that clone
 * until Deinitialize empties the slot. Every locale change made here passes through StoreLocale,
 * so the next start finds it again. Initialize has to run before code that relies on Instance,
 * which gives null until then.
 */
#include "shell/config/AppConfig.h"

#include <algorithm>

#include "engine/asset/Resources.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "shell/config/ShellSettings.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

// The slot is a local static, so it is constructed on first use and does not depend on the order
// in which other translation units set up their globals.
Ref<AppConfig>& Loaded() {
    static Ref<AppConfig> instance;
    return instance;
}

// The cast gives null for a missing asset and also for one that is not an AppConfig, so Initialize
// treats both as not found.
Ref<AppConfig> LoadBuiltin(std::string_view name) {
    Ref<Object> asset = Resources::Load(name, &TypeOf<AppConfig>());
    return Ref<AppConfig>(dynamic_cast<AppConfig*>(asset.Get()));
}

} // namespace

const std::vector<std::string> AppConfig::ALL_SUPPORTED_LOCALES = {"cn", "tw", "en", "jp", "kr",
                                                                   "fr", "de", "vn", "th"};
Event<void()> AppConfig::LocaleChanged;

// The strings are the names that scripts and stored assets use, so renaming one breaks its users
// even when the C++ member stays. Fields marked Stored belong to the asset; the current locale and
// the product code are left out of it and scripts read them through properties without a setter.
// PatchLocale is computed, and its empty setter lets a script assign to it without effect.
void AppConfig::Describe(TypeBuilder<AppConfig>& type) {
    type.Base<DataAsset>()
        .Method("Initialize", &AppConfig::Initialize, Script)
        .Method("Deinitialize", &AppConfig::Deinitialize, Script)
        .Method("DeviceLanguageToLocale", &AppConfig::DeviceLanguageToLocale, Script)
        .Method("SwitchToLocale", &AppConfig::SwitchToLocale, Script)
        .Field("LocaleChanged", &AppConfig::LocaleChanged, Script)
        .Property("Instance", &AppConfig::Instance, Script)
        .Property(
            "APP_CONFIG_NAME", +[] { return APP_CONFIG_NAME; }, Script)
        .Property(
            "LOCALE_PREFS_KEY", +[] { return LOCALE_PREFS_KEY; }, Script)
        .Property(
            "ALL_SUPPORTED_LOCALES", +[] { return ALL_SUPPORTED_LOCALES; }, Script)
        .Property("Locale", &AppConfig::Locale, Script)
        .Property("ProductCode", &AppConfig::ProductCode, Script)
        .Property(
            "PatchLocale", &AppConfig::PatchLocale, +[](AppConfig*, const std::string&) {}, Script)
        .Property("SupportedLocalesStr", &AppConfig::SupportedLocalesStr, Script)
        .Field("DefaultLocale", &AppConfig::DefaultLocale, Stored | Script)
        .Field("SupportedLocales", &AppConfig::SupportedLocales, Stored | Script)
        .Field("UseAppUpdate", &AppConfig::UseAppUpdate, Stored | Script)
        .Field("UseResUpdate", &AppConfig::UseResUpdate, Stored | Script)
        .Field("UseServerListUpdate", &AppConfig::UseServerListUpdate, Stored | Script)
        .Field("ForcePatchUseDefaultLocale", &AppConfig::ForcePatchUseDefaultLocale,
               Stored | Script)
        .Field("UseLog", &AppConfig::UseLog, Stored | Script)
        .Field("UseOBB", &AppConfig::UseOBB, Stored | Script)
        .Field("UsePAD", &AppConfig::UsePAD, Stored | Script)
        .Field("UseOBBPatch", &AppConfig::UseOBBPatch, Stored | Script)
        .Field("InstallTime", &AppConfig::InstallTime, Stored | Script)
        .Field("AndroidUseInternalStorage", &AppConfig::AndroidUseInternalStorage, Stored | Script)
        .Field("PCUsePreRelease", &AppConfig::PCUsePreRelease, Stored | Script)
        .Field("PCSkipMountPatches", &AppConfig::PCSkipMountPatches, Stored | Script)
        .Field("EditorSkipUpdate", &AppConfig::EditorSkipUpdate, Stored | Script)
        .Field("SkipUpdateForReview", &AppConfig::SkipUpdateForReview, Stored | Script)
        .Field("PCSkipUpdateServerList", &AppConfig::PCSkipUpdateServerList, Stored | Script)
        .Field("StartupFPS", &AppConfig::StartupFPS, Stored | Script)
        .Field("StartupLockScreen", &AppConfig::StartupLockScreen, Stored | Script)
        .Field("DomainList", &AppConfig::DomainList, Stored | Script)
        .Field("ResDebugServer", &AppConfig::ResDebugServer, Stored | Script)
        .Field("ResDebugSync", &AppConfig::ResDebugSync, Stored | Script)
        .Field("ResDebugVFS", &AppConfig::ResDebugVFS, Stored | Script)
        .Field("ResDebugAssets", &AppConfig::ResDebugAssets, Stored | Script)
        .Field("QuickTestKeyPem", &AppConfig::QuickTestKeyPem, Stored)
        .Field("ContentKeyPem", &AppConfig::ContentKeyPem, Stored)
        .Field("AcceptUnsignedContent", &AppConfig::AcceptUnsignedContent, Stored)
        .Field("h5ChannelCode", &AppConfig::h5ChannelCode, Stored | Script);
}

void AppConfig::Initialize(std::string_view productCode, std::string_view deviceLanguage) {
    if (Loaded()) {
        return;
    }
    // An empty product code skips the lookup and goes straight to the "appconfig" fallback, with
    // the same log line.
    Ref<AppConfig> packaged = productCode.empty() ? nullptr : LoadBuiltin(productCode);
    if (!packaged) {
        Logger::Log("[AppConfig] Initialize " + std::string(productCode) +
                    " not found, fallback to use appconfig");
        packaged = LoadBuiltin(APP_CONFIG_NAME);
    }
    // A build without any configuration still starts, on the defaults.
    Ref<AppConfig> copy = packaged ? Instantiate(packaged.Get()) : MakeRef<AppConfig>();
    // The code is kept as it was passed even when the fallback asset was loaded, so ProductCode
    // does not tell which asset the values came from.
    copy->productCode = std::string(productCode);
    Loaded() = copy;
    copy->SettleLocale(deviceLanguage);
    Logger::Log("[AppConfig] Locale : " + copy->currentLocale);
}

void AppConfig::Deinitialize() {
    // Moving the reference out empties the slot before the object is destroyed, so Instance does
    // not hand out a copy that is being torn down.
    if (Ref<AppConfig> copy = std::move(Loaded())) {
        Object::DestroyImmediate(copy.Get());
    }
}

AppConfig* AppConfig::Instance() {
    return Loaded().Get();
}

std::string AppConfig::DeviceLanguageToLocale(std::string_view lang) {
    if (lang.starts_with("zh-")) {
        // Only these three beginnings count as simplified; every other "zh-" tag, "zh-HK" for one,
        // gives "tw".
        bool simplified =
            lang.starts_with("zh-CN") || lang.starts_with("zh-Hans") || lang.starts_with("zh-CHS");
        return simplified ? "cn" : "tw";
    }
    static constexpr std::pair<std::string_view, std::string_view> prefixes[] = {
        {"en-", "en"}, {"ja-", "jp"}, {"ko-", "kr"}, {"fr-", "fr"},
        {"de-", "de"}, {"vi-", "vn"}, {"th-", "th"},
    };
    // The hyphen is part of each prefix, so "ja-JP" gives "jp" while a bare "ja" falls through to
    // the empty result.
    for (const auto& [prefix, locale] : prefixes) {
        if (lang.starts_with(prefix)) {
            return std::string(locale);
        }
    }
    return {};
}

std::string AppConfig::SupportedLocalesStr() const {
    return Join(",", SupportedLocales);
}

const std::string& AppConfig::PatchLocale() const noexcept {
    return ForcePatchUseDefaultLocale ? DefaultLocale : currentLocale;
}

bool AppConfig::SwitchToLocale(std::string_view targetLocale) {
    // Refusing the current locale as well keeps a repeated switch from writing the settings and
    // raising the event again.
    if (targetLocale.empty() || targetLocale == currentLocale || !IsSupported(targetLocale)) {
        return false;
    }
    currentLocale = std::string(targetLocale);
    StoreLocale();
    Logger::Log("[AppConfig] SwitchToLocale : " + currentLocale);
    // The event comes last, so handlers already see the new locale in Locale() and in the settings
    // store.
    if (LocaleChanged.Count() > 0) {
        LocaleChanged();
    }
    return true;
}

void AppConfig::SettleLocale(std::string_view deviceLanguage) {
    // A stored locale that this build no longer offers fails the check below and is replaced, as
    // is the empty text of a first start.
    currentLocale = SettingsStore::Instance().GetString(LOCALE_PREFS_KEY, "");
    if (IsSupported(currentLocale)) {
        return;
    }
    // An unknown device tag gives an empty code, which normally is not in SupportedLocales, so the
    // default takes over. With only "cn" supported, the tag "en-US" becomes "en", fails the check
    // and ends as DefaultLocale.
    currentLocale = DeviceLanguageToLocale(deviceLanguage);
    if (!IsSupported(currentLocale)) {
        currentLocale = DefaultLocale;
    }
    StoreLocale();
}

bool AppConfig::IsSupported(std::string_view locale) const {
    return std::find(SupportedLocales.begin(), SupportedLocales.end(), locale) !=
           SupportedLocales.end();
}

void AppConfig::StoreLocale() {
    // SetString alone changes the store; the save that follows goes with every change, so callers
    // need not remember it.
    SettingsStore::Instance().SetString(LOCALE_PREFS_KEY, currentLocale);
    SaveShellSettings();
}

} // namespace Vantor
