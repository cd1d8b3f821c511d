#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/server/LocalServer.h"

namespace Vantor {

/// The fields of a URL-encoded form, in the order sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;
FormFields ParseForm(std::string_view body);
/// The value of the first field of that name; empty when absent.
std::string FieldOf(const FormFields& fields, std::string_view name);

/// What the stand-ins must agree on with the client's settings record.
struct SdkServeSettings {
    std::string productCode = "vt";
    std::string sdkChannelCode = "vt";
    /// The client kinds' channel codes and platform flags, with their application keys.
    struct Channel {
        std::string channelCode;
        std::string platformFlag;
        std::string appID;
        std::string appKey;
    };
    std::vector<Channel> channels;
    /// The app channels of the phones that pay for the desktop client.
    std::vector<std::string> phoneChannels{"android-app", "ios-app"};
    /// The phone app's id and key, which sign its orders.
    std::string phoneAppID = "phone-app";
    std::string phoneAppKey;
    std::string sdkKey;
    std::string vqKey;
    std::string version = "v1.0.0";
    /// The address that the client configuration names for the account service; empty: this
    /// server's own HTTPS address.
    std::string serviceDomain;
    /// The application version above which the version check asks for an update, and how
    /// ("1" forced, "2" offered).
    std::string latestVersion;
    std::string forceUpdate = "1";
    std::string updateUrl = "https://127.0.0.1/update";
};

/// A pay order as the stand-ins keep it, and what the phone did with it.
struct StandInOrder {
    std::string orderNo;
    std::string shopId;
    std::string cash;
    std::string payInfo;
    /// The pay code's state as the scan poll reports it: "0" waiting, "1" scanned, "2" paid on
    /// the phone, "3" failed.
    std::string payState = "0";
    /// The pay result poll's answer: "" none yet, "1" paid, "0" failed.
    std::string result;
    bool expired = false;
};

/// The account service (client configuration, init, passport and guest login, registration),
/// the platform's REST service (version check, login, orders, pay results) and the phone pay
/// service, answering on a loopback server. Every request's fields are checked in order and its
/// signature recomputed; a mismatch is refused with code "1" and a message that says what was
/// wrong. Handlers run on the server's threads; the state is guarded.
class SdkStandIns {
public:
    explicit SdkStandIns(SdkServeSettings settings);

    /// Answers the services' paths on the server.
    void Install(LocalServer& server);

    /// The version that the version check wants from now on, and how it asks for it.
    void SetUpdate(std::string latestVersion, std::string forceUpdate);
    /// Adds an account that can log in.
    void AddAccount(std::string passport, std::string password);
    /// The orders made so far, oldest first.
    std::vector<StandInOrder> Orders() const;
    /// What went wrong with the requests refused so far.
    std::vector<std::string> Refusals() const;
    /// The last form received on a path.
    FormFields LastForm(std::string_view path) const;

    // The phone's part. Each acts on the newest order when `orderNo` is empty; false when there
    // is no such order.
    bool Scan(std::string_view orderNo = {});
    bool Pay(std::string_view orderNo = {});
    bool Fail(std::string_view orderNo = {});
    bool Expire(std::string_view orderNo = {});

private:
    using Fields = std::vector<std::string_view>;

    ServerResponse Refuse(const std::string& path, std::string why);
    /// Null when the fields or the signature are wrong; the refusal is then in `response`.
    bool Check(const ServerRequest& request, const Fields& expected, std::string_view sign,
               ServerResponse& response, FormFields& fields);
    const SdkServeSettings::Channel* ChannelOf(std::string_view appID) const;
    StandInOrder* FindOrder(std::string_view orderNo);

    ServerResponse ClientConf(const ServerRequest& request);
    ServerResponse Init(const ServerRequest& request);
    ServerResponse AccountLogin(const ServerRequest& request, std::string_view kind);
    ServerResponse CheckVersion(const ServerRequest& request, std::string_view channel);
    ServerResponse RestLogin(const ServerRequest& request, std::string_view channel);
    ServerResponse CreateOrder(const ServerRequest& request, std::string_view channel);
    ServerResponse QueryPay(const ServerRequest& request, std::string_view channel);
    ServerResponse PhoneOrder(const ServerRequest& request, bool android);
    ServerResponse ScanCheck(const ServerRequest& request);
    ServerResponse PhoneControl(const ServerRequest& request);

    SdkServeSettings m_Settings;
    std::string m_OwnDomain;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Accounts;
    std::map<std::string, std::string> m_Tokens; ///< token -> uid
    std::vector<StandInOrder> m_Orders;
    std::vector<std::string> m_Refusals;
    std::map<std::string, FormFields, std::less<>> m_LastForms;
    int m_NextId = 1000;
};

} // namespace Vantor
