#include "services/qr/QrPayBehaviour.h"

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "services/qr/QrCodeUtils.h"
#include "services/qr/QrLoginBehaviour.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"
#include "ui/UIToggle.h"

namespace Vantor {
namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* target = object.TryGet()) {
        target->SetActive(shown);
    }
}

void SetText(const Handle<UITextBase>& text, const std::string& value) {
    if (UITextBase* target = text.TryGet()) {
        target->SetText(value);
    }
}

void SetAlpha(const Handle<UIImage>& image, float alpha) {
    if (UIImage* target = image.TryGet()) {
        target->SetAlpha(alpha);
    }
}

} // namespace

void Describe(TypeBuilder<Pay_Item>& type) {
    type.Value("Aliy", Pay_Item::Aliy).Value("VX", Pay_Item::VX).Value("Game", Pay_Item::Game);
}

void QrPayBehaviour::Describe(TypeBuilder<QrPayBehaviour>& type) {
    using Q = QrPayBehaviour;
    type.Base<Component>()
        .Field("go_paySelect", &Q::go_paySelect, Stored | Script)
        .Field("txt_selectDes", &Q::txt_selectDes, Stored | Script)
        .Field("txt_paySelectItem", &Q::txt_paySelectItem, Stored | Script)
        .Field("payItem_VX", &Q::payItem_VX, Stored | Script)
        .Field("payItem_AliyPay", &Q::payItem_AliyPay, Stored | Script)
        .Field("payID_VX", &Q::payID_VX, Stored | Script)
        .Field("payID_AliyPay", &Q::payID_AliyPay, Stored | Script)
        .Field("timeOut", &Q::timeOut, Stored | Script)
        .Field("m_curPayItem", &Q::m_curPayItem, Script)
        .Field("m_curPayInfo", &Q::m_curPayInfo, Script)
        .Field("m_curPayID", &Q::m_curPayID, Script)
        .Field("go_payQrCode", &Q::go_payQrCode, Stored | Script)
        .Field("txt_payInfo_qr", &Q::txt_payInfo_qr, Stored | Script)
        .Field("txt_payInfo", &Q::txt_payInfo, Stored | Script)
        .Field("txt_payCash", &Q::txt_payCash, Stored | Script)
        .Field("img_aliyIcon", &Q::img_aliyIcon, Stored | Script)
        .Field("img_aliyIconSelect", &Q::img_aliyIconSelect, Stored | Script)
        .Field("img_vxIcon", &Q::img_vxIcon, Stored | Script)
        .Field("img_vxIconSelect", &Q::img_vxIconSelect, Stored | Script)
        .Field("img_qrCode", &Q::img_qrCode, Stored | Script)
        .Field("go_qrOutTime", &Q::go_qrOutTime, Stored | Script)
        .Field("go_scanSucess", &Q::go_scanSucess, Stored | Script)
        .Field("go_paySucess", &Q::go_paySucess, Stored | Script)
        .Field("go_payFailed", &Q::go_payFailed, Stored | Script)
        .Field("btn_pay", &Q::btn_pay, Stored | Script)
        .Field("btn_refresh", &Q::btn_refresh, Stored | Script)
        .Field("btn_close", &Q::btn_close, Stored | Script)
        .Field("toggle_aliy", &Q::toggle_aliy, Stored | Script)
        .Field("toggle_vx", &Q::toggle_vx, Stored | Script)
        .Method("FreshPanel", &Q::FreshPanel, Script)
        .Method("FreshPayInfo", &Q::FreshPayInfo, Script)
        .Method("FreshSelectPayItem", &Q::FreshSelectPayItem, Script)
        .Method("OnSelect_PayItem_Aliy", &Q::OnSelect_PayItem_Aliy, Script)
        .Method("OnSelect_PayItem_VX", &Q::OnSelect_PayItem_VX, Script)
        .Method("OnClick_DoPayHandler", &Q::OnClick_DoPayHandler, Script)
        .Method("OnClick_QRCodeRefreshHandler", &Q::OnClick_QRCodeRefreshHandler, Script)
        .Method("OnClick_CloseHandler", &Q::OnClick_CloseHandler, Script)
        .Method("OnQrCodeRefresh", &Q::OnQrCodeRefresh, Script)
        .Method("AndroidQrCodeTimeoutCheck", &Q::AndroidQrCodeTimeoutCheck, Script)
        .Method("StopTimeoutCheck", &Q::StopTimeoutCheck, Script)
        .Method("OnPaySucess", &Q::OnPaySucess, Script)
        .Method("OnPayFailed", &Q::OnPayFailed, Script)
        .Method("OnScanSucess", &Q::OnScanSucess, Script)
        .Method("OnQrCodeTimeOut", &Q::OnQrCodeTimeOut, Script)
        .Property("TimeoutRunning", &Q::TimeoutRunning, Script);
}

void QrPayBehaviour::Awake() {
    if (UIButton* button = btn_pay.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &QrPayBehaviour::OnClick_DoPayHandler));
    }
    if (UIButton* button = btn_refresh.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &QrPayBehaviour::OnClick_QRCodeRefreshHandler));
    }
    if (UIButton* button = btn_close.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &QrPayBehaviour::OnClick_CloseHandler));
    }
    if (UIToggle* toggle = toggle_aliy.TryGet()) {
        toggle->onValueChanged.Add(
            Callback<void(bool)>(this, &QrPayBehaviour::OnSelect_PayItem_Aliy));
    }
    if (UIToggle* toggle = toggle_vx.TryGet()) {
        toggle->onValueChanged.Add(
            Callback<void(bool)>(this, &QrPayBehaviour::OnSelect_PayItem_VX));
    }
}

void QrPayBehaviour::Start() {
    m_curPayInfo = SimpleSDKObject::OrderInfoCopy();
    FreshPanel();
}

void QrPayBehaviour::FreshPanel() {
    if (QrCodeMobileAppInfo::PaysByScan()) {
        SimpleSDKObject::StartDoPay("");
        return;
    }
    FreshPayInfo();
    Show(go_paySelect, true);
    FreshSelectPayItem();
}

void QrPayBehaviour::FreshPayInfo() {
    SetText(txt_payInfo_qr, m_curPayInfo.price);
    SetText(txt_payCash, m_curPayInfo.price);
    SetText(txt_payInfo, m_curPayInfo.iap_product_name);
}

void QrPayBehaviour::FreshSelectPayItem() {
    if (m_curPayItem == Pay_Item::Game) {
        return;
    }
    bool vx = m_curPayItem == Pay_Item::VX;
    const std::string& name = vx ? payItem_VX : payItem_AliyPay;
    SetText(txt_selectDes, name);
    SetText(txt_paySelectItem, name);
    SetAlpha(img_vxIcon, vx ? 1.0f : 0.0f);
    SetAlpha(img_vxIconSelect, vx ? 1.0f : 0.0f);
    SetAlpha(img_aliyIcon, vx ? 0.0f : 1.0f);
    SetAlpha(img_aliyIconSelect, vx ? 0.0f : 1.0f);
    m_curPayID = vx ? payID_VX : payID_AliyPay;
}

void QrPayBehaviour::Select(Pay_Item item) {
    if (m_curPayItem != item) {
        m_curPayItem = item;
        FreshSelectPayItem();
    }
}

void QrPayBehaviour::OnSelect_PayItem_Aliy(bool isOn) {
    if (isOn) {
        Select(Pay_Item::Aliy);
    }
}

void QrPayBehaviour::OnSelect_PayItem_VX(bool isOn) {
    if (isOn) {
        Select(Pay_Item::VX);
    }
}

void QrPayBehaviour::OnClick_DoPayHandler() {
    SimpleSDKObject::StartDoPay(m_curPayID);
}

void QrPayBehaviour::OnClick_QRCodeRefreshHandler() {
    SimpleSDKObject::StartDoPay(m_curPayID);
}

void QrPayBehaviour::OnClick_CloseHandler() {
    StandaloneSDKManager::instance()->ReleasePayPanel();
}

void QrPayBehaviour::OnQrCodeRefresh(const std::string& code) {
    Ref<Texture2D> texture;
    if (QrCodeMobileAppInfo::PaysByScan()) {
        JsonValue payload = JsonValue::Object();
        payload.Set("qrType", 1);
        payload.Set("productCode", QrLoginBehaviour::ProductCode());
        payload.Set("qrInfo", code);
        texture = QrCodeUtils::generateSecurityTexture2D(payload.Write(), QR_SIZE, QR_SIZE);
    } else {
        texture = QrCodeUtils::generateTexture2D(code, QR_SIZE, QR_SIZE);
        AndroidQrCodeTimeoutCheck();
    }
    if (UIImage* image = img_qrCode.TryGet()) {
        QrLoginBehaviour::ShowTexture(*image, texture.Get());
    }
    Show(go_qrOutTime, false);
    Show(go_payQrCode, true);
}

void QrPayBehaviour::AndroidQrCodeTimeoutCheck() {
    StopRoutine(m_timeoutCheck);
    m_timeoutCheck = StartRoutine(TimeoutCheck());
}

Routine QrPayBehaviour::TimeoutCheck() {
    co_await RealSeconds(static_cast<float>(timeOut));
    // A payment that ended meanwhile switched polling off; then the limit has nothing to end.
    if (SimpleSDKObject::QrCodeCheck()) {
        SimpleSDKObject::SetQrCodeCheck(false);
        OnQrCodeTimeOut();
    }
}

void QrPayBehaviour::StopTimeoutCheck(bool isTimeOut) {
    StopRoutine(m_timeoutCheck);
    m_timeoutCheck = {};
    if (isTimeOut) {
        SimpleSDKObject::SetQrCodeCheck(false);
    }
}

void QrPayBehaviour::OnPaySucess() {
    Show(go_paySelect, false);
    Show(go_scanSucess, false);
    Show(go_payQrCode, false);
    Show(go_payFailed, false);
    Show(go_paySucess, true);
}

void QrPayBehaviour::OnPayFailed() {
    Show(go_paySelect, false);
    Show(go_scanSucess, false);
    Show(go_payQrCode, false);
    Show(go_paySucess, false);
    Show(go_payFailed, true);
}

void QrPayBehaviour::OnScanSucess() {
    Show(go_payQrCode, false);
    Show(go_payFailed, false);
    Show(go_paySucess, false);
    Show(go_scanSucess, true);
}

void QrPayBehaviour::OnQrCodeTimeOut() {
    Show(go_qrOutTime, true);
}

} // namespace Vantor
