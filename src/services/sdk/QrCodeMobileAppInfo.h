#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// The data of the phone that logged the desktop client in by QR code, class-wide: its account,
/// its device and its app, as the QR login poll reply gave them. Orders and pay codes of the
/// desktop client are made on this phone's behalf.
struct QrCodeMobileAppInfo {
    static void Describe(TypeBuilder<QrCodeMobileAppInfo>& type);

    /// The poll reply's "obj" and the JSON of its Base64 "gcInfo".
    static inline std::optional<JsonValue> loginSuccess;
    static inline std::optional<JsonValue> gcInfo;

    static inline bool isQrCodeLogin = false;
    /// A phone counts as Android until a login says otherwise.
    static inline bool isAndroidLogin = true;
    static inline std::string MobileSdkParams;
    static inline std::string MobileMAC;
    static inline std::string MobileIMEI;
    static inline std::string MobileModel;
    static inline std::string MobileSystemVersion;
    static inline std::string MobileScreenRotation;
    static inline std::string MobileNetWork;
    static inline std::string MobileAppChannel;
    static inline std::string MobileAdCode;
    static inline std::string MobileNetWorkInfo;
    static inline std::string MobileAppKey;
    static inline std::string MobileUid;
    static inline std::string MobileVqUid;
    static inline std::string MobileVqToken;
    static inline std::string MobileSDKToken;
    static inline std::string MobileAppID;
    static inline std::string MobileDevice;
    static inline std::string MobileGameInfo;
    static inline std::string MobileUUID;
    static inline std::string MobileSimCardIdentifier;

    /// Reads the poll reply and stores its "obj"; a reply that cannot be read changes nothing.
    static void onLoginSuccess(std::string_view content);
    static void LoginSuccess(const JsonValue& obj);
    /// The text under the key in the login object or in the game-collect information; empty when
    /// absent or not a text.
    static std::string getValue(std::string_view key);
    static std::string getGCValue(std::string_view key);

    /// Whether orders go through the pay code that the phone's app scans, rather than through
    /// the phone's own SDK order: phones other than Android, and app channels of "google".
    static bool PaysByScan();
    /// Forgets the phone.
    static void Clear();
};

} // namespace Vantor
