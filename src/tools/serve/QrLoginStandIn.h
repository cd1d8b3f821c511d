#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/server/LocalServer.h"
#include "tools/serve/SdkStandIns.h"

namespace Vantor {

/// What the QR login service must agree on with the client's settings and with the phone.
struct QrServeSettings {
    std::string productCode = "vt";
    std::string platformID = "7409";
    /// The QR request sign key and the SDK sign key, which sign the client's requests.
    std::string qrKey;
    std::string sdkKey;
    /// The payload scramble key that the phone's app shares with the client.
    std::string scrambleKey;
    /// The phone that logs in: its app's id, key and channel, and whether it is an Android
    /// phone.
    std::string phoneAppID = "phone-app";
    std::string phoneAppKey;
    std::string phoneChannel = "android-app";
    bool android = true;
};

/// The QR login service on loopback, with the phone's part. The client asks for a login code
/// (`qrCodeInit.do`) and polls for the phone (`qrCodeLogin.do`); both requests' fields are
/// checked in order and their signature recomputed. The phone scans the code shown on the
/// screen: `ScanPayload` takes what its camera read ("qksdkqr://..."), unscrambles it with the
/// shared key and confirms the login, after which the next poll hands the phone's account and
/// device to the client. `Expire` makes the current code expire.
class QrLoginStandIn {
public:
    explicit QrLoginStandIn(QrServeSettings settings);

    void Install(LocalServer& server);

    /// The phone's part. Empty when the scan was taken, else why not.
    std::string ScanPayload(std::string_view scanned);
    void Expire();
    /// Makes the next poll reply unreadable, once.
    void BreakNextReply(std::string reply);

    /// The codes handed out, oldest first.
    std::vector<std::string> Codes() const;
    std::vector<std::string> Refusals() const;
    int Polls() const;

    /// The phone's unscramble of a payload, with code of the service's own.
    static std::string Unscramble(std::string_view scanned, std::string_view key);

private:
    ServerResponse Init(const ServerRequest& request);
    ServerResponse Poll(const ServerRequest& request);
    bool CheckForm(const ServerRequest& request, FormFields& fields, ServerResponse& response);
    ServerResponse PhoneControl(const ServerRequest& request);

    QrServeSettings m_Settings;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Codes;
    std::vector<std::string> m_Refusals;
    std::string m_Confirmed; ///< The code that the phone confirmed.
    bool m_Expired = false;
    std::string m_BrokenReply;
    int m_Polls = 0;
};

} // namespace Vantor
