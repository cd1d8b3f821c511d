#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "services/sdk/PayOrderInfo.h"
#include "services/sdk/SimpleSDKObject.h"

namespace Vantor {

class GameObject;
class UIButton;
class UIImage;
class UITextBase;
class UIToggle;

/// A pay method of the Android phone's pay panel.
enum class Pay_Item : int32_t { Aliy = 0, VX = 1, Game = 2 };
void Describe(TypeBuilder<Pay_Item>& type);

/// The pay panel of the desktop client: the order, the choice of pay method for an Android
/// phone, the pay code as a QR image, and the scanned, paid, failed and expired views that the
/// pay flows report. A plain (Android) pay code stays valid for `timeOut` seconds of real time.
class QrPayBehaviour final : public Component, public IQrCodePanel {
public:
    static void Describe(TypeBuilder<QrPayBehaviour>& type);

    static constexpr int QR_SIZE = 256;

    Handle<GameObject> go_paySelect;
    Handle<UITextBase> txt_selectDes;
    Handle<UITextBase> txt_paySelectItem;
    std::string payItem_VX = "手机微信扫码支付";
    std::string payItem_AliyPay = "手机支付宝扫码支付";
    std::string payID_VX = "128";
    std::string payID_AliyPay = "126";
    int timeOut = 300;
    Pay_Item m_curPayItem = Pay_Item::Aliy;
    PayOrderInfo m_curPayInfo;
    std::string m_curPayID = "126";
    Handle<GameObject> go_payQrCode;
    Handle<UITextBase> txt_payInfo_qr;
    Handle<UITextBase> txt_payInfo;
    Handle<UITextBase> txt_payCash;
    Handle<UIImage> img_aliyIcon;
    Handle<UIImage> img_aliyIconSelect;
    Handle<UIImage> img_vxIcon;
    Handle<UIImage> img_vxIconSelect;
    Handle<UIImage> img_qrCode;
    Handle<GameObject> go_qrOutTime;
    Handle<GameObject> go_scanSucess;
    Handle<GameObject> go_paySucess;
    Handle<GameObject> go_payFailed;
    /// The controls whose clicks the panel takes.
    Handle<UIButton> btn_pay;
    Handle<UIButton> btn_refresh;
    Handle<UIButton> btn_close;
    Handle<UIToggle> toggle_aliy;
    Handle<UIToggle> toggle_vx;

    void FreshPanel();
    void FreshPayInfo();
    void FreshSelectPayItem();
    void OnSelect_PayItem_Aliy(bool isOn);
    void OnSelect_PayItem_VX(bool isOn);
    void OnClick_DoPayHandler();
    void OnClick_QRCodeRefreshHandler();
    void OnClick_CloseHandler();
    void OnQrCodeRefresh(const std::string& code) override;
    /// Restarts the plain pay code's time limit.
    void AndroidQrCodeTimeoutCheck();
    void StopTimeoutCheck(bool isTimeOut);
    void OnPaySucess() override;
    void OnPayFailed() override;
    void OnScanSucess() override;
    void OnQrCodeTimeOut() override;

    /// Whether the time limit is running.
    bool TimeoutRunning() const { return m_timeoutCheck.IsRunning(); }

private:
    void Awake() override;
    void Start() override;
    Routine TimeoutCheck();
    void Select(Pay_Item item);

    RoutineHandle m_timeoutCheck;
};

} // namespace Vantor
