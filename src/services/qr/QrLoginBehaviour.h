#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"
#include "services/sdk/SimpleSDKObject.h"

namespace Vantor {

class GameObject;
class Sprite;
class Texture2D;
class UIButton;
class UIImage;

/// The QR login panel of the desktop client: it asks for a login code as it is made, shows each
/// code as a scrambled QR image for the phone's app to scan, and an expired view with a refresh
/// button.
class QrLoginBehaviour final : public Component, public IQrCodePanel {
public:
    static void Describe(TypeBuilder<QrLoginBehaviour>& type);

    static constexpr int QR_SIZE = 256;

    Handle<GameObject> qrCodePanel;
    Handle<GameObject> qrOutTimePanel;
    Handle<UIImage> qrImage;
    /// The buttons whose clicks the panel takes.
    Handle<UIButton> btn_refresh;
    Handle<UIButton> btn_close;

    /// Shows the login payload of the code.
    void OnQrCodeRefresh(const std::string& qrCode) override;
    void OnQrCodeTimeOut() override;
    /// Asks for a new code.
    void OnClick_RefreshQrCodeHandler();
    /// Closes the panel without a login result.
    void OnClick_Close();

    /// The login payload {"qrType": 0, "qrCode", "productCode"} as text.
    static std::string LoginPayload(std::string_view qrCode);
    /// The application's product code, as the payloads carry it.
    static std::string ProductCode();
    /// Puts a QR texture on an image, whole, fully opaque, pivot at the centre.
    static void ShowTexture(UIImage& image, Texture2D* texture);

private:
    void Awake() override;
};

} // namespace Vantor
