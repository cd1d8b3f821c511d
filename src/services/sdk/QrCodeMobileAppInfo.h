#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// The data of the phone that logged the desktop client in by QR code: its login, its device and
/// its app, kept for the rest of the run. Orders, pay roads and beacons read them. A later QR
/// login overwrites them.
class QrCodeMobileAppInfo {
public:
    static void Describe(TypeBuilder<QrCodeMobileAppInfo>& type);

    /// The accepted poll reply's "obj", and the JSON of its Base64 "gcInfo".
    static inline JsonValue loginSuccess;
    static inline JsonValue gcInfo;

    static inline bool isQrCodeLogin = false;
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

    /// Reads a poll reply and takes its "obj"; a reply that is not JSON is a `FormatError` and
    /// changes nothing.
    static void onLoginSuccess(std::string_view content);
    /// Fills the store from the reply's "obj", then reports the login to the game-base
    /// collection (type 103, extra "36").
    static void LoginSuccess(const JsonValue& obj);

    /// The text under the key in the reply's obj or in gcInfo; empty when absent or not text.
    static std::string getValue(std::string_view key);
    static std::string getGCValue(std::string_view key);

    /// Whether orders go through the pay code that the phone's app scans, rather than through
    /// the phone's own SDK order: phones other than Android, and app channels of "google".
    /// Without a QR login the phone counts as Android with no channel.
    static bool PaysByScan();

    /// Forgets the phone.
    static void Clear();
};

} // namespace Vantor
