#include "services/qr/QrLoginBehaviour.h"

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "services/qr/QrCodeUtils.h"
#include "shell/config/AppConfig.h"
#include "shell/config/ProxyEvent.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace Vantor {

void QrLoginBehaviour::Describe(TypeBuilder<QrLoginBehaviour>& type) {
    using Q = QrLoginBehaviour;
    type.Base<Component>()
        .Field("qrCodePanel", &Q::qrCodePanel, Stored | Script)
        .Field("qrOutTimePanel", &Q::qrOutTimePanel, Stored | Script)
        .Field("qrImage", &Q::qrImage, Stored | Script)
        .Field("btn_refresh", &Q::btn_refresh, Stored | Script)
        .Field("btn_close", &Q::btn_close, Stored | Script)
        .Method("OnQrCodeRefresh", &Q::OnQrCodeRefresh, Script)
        .Method("OnQrCodeTimeOut", &Q::OnQrCodeTimeOut, Script)
        .Method("OnClick_RefreshQrCodeHandler", &Q::OnClick_RefreshQrCodeHandler, Script)
        .Method("OnClick_Close", &Q::OnClick_Close, Script);
}

void QrLoginBehaviour::Awake() {
    if (UIButton* button = btn_refresh.TryGet()) {
        button->onClick.Add(
            Callback<void()>(this, &QrLoginBehaviour::OnClick_RefreshQrCodeHandler));
    }
    if (UIButton* button = btn_close.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &QrLoginBehaviour::OnClick_Close));
    }
    StandaloneSDKManager::instance()->SendSDKProxyEvent(SDKProxyEvent::SDK_LOGIN_START, "");
}

std::string QrLoginBehaviour::ProductCode() {
    if (AppConfig* config = AppConfig::Instance(); config && !config->ProductCode().empty()) {
        return config->ProductCode();
    }
    return SimpleSDKObject::ProductCode();
}

std::string QrLoginBehaviour::LoginPayload(std::string_view qrCode) {
    JsonValue payload = JsonValue::Object();
    payload.Set("qrType", 0);
    payload.Set("qrCode", qrCode);
    payload.Set("productCode", ProductCode());
    return payload.Write();
}

void QrLoginBehaviour::ShowTexture(UIImage& image, Texture2D* texture) {
    Ref<Sprite> sprite = Sprite::Create(texture,
                                        Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                             static_cast<float>(texture->height())),
                                        Vector2(0.5f, 0.5f));
    image.SetAlpha(1.0f);
    image.SetSprite(sprite.Get());
}

void QrLoginBehaviour::OnQrCodeRefresh(const std::string& qrCode) {
    Ref<Texture2D> texture =
        QrCodeUtils::generateSecurityTexture2D(LoginPayload(qrCode), QR_SIZE, QR_SIZE);
    if (UIImage* image = qrImage.TryGet()) {
        ShowTexture(*image, texture.Get());
    }
    if (GameObject* panel = qrCodePanel.TryGet()) {
        panel->SetActive(true);
    }
}

void QrLoginBehaviour::OnQrCodeTimeOut() {
    if (GameObject* panel = qrCodePanel.TryGet()) {
        panel->SetActive(true);
    }
    if (UIImage* image = qrImage.TryGet()) {
        image->SetAlpha(0.0f);
    }
    if (GameObject* panel = qrOutTimePanel.TryGet()) {
        panel->SetActive(true);
    }
}

void QrLoginBehaviour::OnClick_RefreshQrCodeHandler() {
    if (GameObject* panel = qrOutTimePanel.TryGet()) {
        panel->SetActive(false);
    }
    if (GameObject* panel = qrCodePanel.TryGet()) {
        panel->SetActive(true);
    }
    StandaloneSDKManager::instance()->SendSDKProxyEvent(SDKProxyEvent::SDK_LOGIN_START, "");
}

void QrLoginBehaviour::OnClick_Close() {
    StandaloneSDKManager::instance()->ReleaseLoginPanel();
}

} // namespace Vantor
