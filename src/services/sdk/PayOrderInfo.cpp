#include "services/sdk/PayOrderInfo.h"

#include "engine/core/Base64.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/sdk/QrCodeMobileAppInfo.h"

namespace Vantor {
namespace {

std::string ValueOf(const JsonValue& data, std::string_view key) {
    const JsonValue* value = data.IsObject() ? data.Find(key) : nullptr;
    if (!value || value->IsNull()) {
        return {};
    }
    return value->IsString() ? value->AsString() : value->Write();
}

} // namespace

void PayOrderInfo::Describe(TypeBuilder<PayOrderInfo>& type) {
    using P = PayOrderInfo;
    type.Field("prodNo", &P::prodNo, Script)
        .Field("productId", &P::productId, Script)
        .Field("iap_product_name", &P::iap_product_name, Script)
        .Field("iap_product_price_yuanbao", &P::iap_product_price_yuanbao, Script)
        .Field("count", &P::count, Script)
        .Field("cash", &P::cash, Script)
        .Field("currency", &P::currency, Script)
        .Field("currencyMoney", &P::currencyMoney, Script)
        .Field("price", &P::price, Script)
        .Field("serverId", &P::serverId, Script)
        .Field("serverName", &P::serverName, Script)
        .Field("roleId", &P::roleId, Script)
        .Field("roleName", &P::roleName, Script)
        .Field("callbackUrl", &P::callbackUrl, Script)
        .Field("callbackInfo", &P::callbackInfo, Script)
        .Field("vqOrderNo", &P::vqOrderNo, Script)
        .Field("vqProductId", &P::vqProductId, Script)
        .Field("payID", &P::payID, Script)
        .Field("payInfo", &P::payInfo, Script)
        .Method("GetJsonPayInfo_iOS", &P::GetJsonPayInfo_iOS, Script);
}

void PayOrderInfo::SetOrderInfoByJsonData(const JsonValue& data) {
    prodNo = ValueOf(data, "orderNo");
    productId = ValueOf(data, "productId");
    iap_product_name = ValueOf(data, "iap_product_name");
    iap_product_price_yuanbao = ValueOf(data, "iap_product_price_yuanbao");
    count = ValueOf(data, "count");
    cash = ValueOf(data, "cash");
    currency = ValueOf(data, "currency");
    currencyMoney = ValueOf(data, "currencyMoney");
    price = ValueOf(data, "price");
    serverId = ValueOf(data, "serverId");
    serverName = ValueOf(data, "serverName");
    roleId = ValueOf(data, "roleId");
    roleName = ValueOf(data, "roleName");
    callbackUrl = ValueOf(data, "callbackUrl");
    callbackInfo = ValueOf(data, "callbackInfo");
}

std::string PayOrderInfo::GetJsonPayInfo_iOS() {
    if (!_payJsonInfo.empty()) {
        return _payJsonInfo;
    }
    JsonValue info = JsonValue::Object();
    info.Set("productId", JsonValue(vqProductId));
    info.Set("num", JsonValue(count));
    info.Set("order", JsonValue(vqOrderNo));
    info.Set("uid", JsonValue(QrCodeMobileAppInfo::MobileUid));
    info.Set("token", JsonValue(QrCodeMobileAppInfo::MobileSDKToken));
    info.Set("sid", JsonValue(serverId));
    info.Set("roleId", JsonValue(roleId));
    info.Set("roleName", JsonValue(roleName));
    info.Set("serverName", JsonValue(serverName));
    info.Set("money", JsonValue(currencyMoney));
    info.Set("produceName", JsonValue(iap_product_name));
    _payJsonInfo = Base64::Encode(info.Write());
    return _payJsonInfo;
}

} // namespace Vantor
