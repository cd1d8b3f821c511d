#pragma once

#include <string>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// The order being paid: what the game sent with "doPay", what the platform's order reply named,
/// and what the phone order gave back.
struct PayOrderInfo {
    static void Describe(TypeBuilder<PayOrderInfo>& type);

    std::string prodNo;
    std::string productId;
    std::string iap_product_name;
    std::string iap_product_price_yuanbao;
    std::string count;
    std::string cash;
    std::string currency;
    std::string currencyMoney;
    std::string price;
    std::string serverId;
    std::string serverName;
    std::string roleId;
    std::string roleName;
    std::string callbackUrl;
    std::string callbackInfo;
    std::string vqOrderNo;
    std::string vqProductId;
    std::string payID;
    std::string payInfo;
    std::string _payJsonInfo;

    /// Empties every field.
    void Reset() { *this = PayOrderInfo(); }
    /// Fills the fields from the "doPay" data; values that are not texts are taken as their JSON.
    void SetOrderInfoByJsonData(const JsonValue& data);
    /// The Base64 pay information of phones that scan a pay code, built once per order.
    std::string GetJsonPayInfo_iOS();
};

} // namespace Vantor
