#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// What the scripts keep for logging in again after a disconnection: the SDK login result, the
/// gender the player chose and a package flag. One shared instance.
class ReconnectData final : public Object {
public:
    static void Describe(TypeBuilder<ReconnectData>& type);

    /// The login object of a "doLogin" result, field for field.
    struct SDKLoginObject {
        static void Describe(TypeBuilder<SDKLoginObject>& type);
        std::string token;
        std::string pp;
        std::string uid;
        std::string passport;
        std::string pport;
        std::string pword;
        std::string userId;
        std::string rzType;
        bool operator==(const SDKLoginObject&) const = default;
    };
    struct SDKLoginResultObject {
        static void Describe(TypeBuilder<SDKLoginResultObject>& type);
        std::string code;
        std::string msg;
        SDKLoginObject obj;
        bool operator==(const SDKLoginResultObject&) const = default;
    };

    static ReconnectData* Instance();

    SDKLoginResultObject sdkResultObj;
    int currSelectGender = 0;
    bool isKocPackage = false;

    void CacheLoginData(const SDKLoginResultObject& result) { sdkResultObj = result; }
    SDKLoginResultObject GetLoginData() const { return sdkResultObj; }
    void SetCurrSelectGender(int gender) { currSelectGender = gender; }
    int GetCurrSelectGender() const { return currSelectGender; }
};

/// Keeps a smoothed frame time: each frame it moves a tenth of the way to the real (unscaled)
/// frame time.
class FPSDisplay final : public Component {
public:
    static void Describe(TypeBuilder<FPSDisplay>& type);

    float deltaTime = 0.0f; ///< Seconds.

private:
    void Update() override;
};

/// A banner whose buttons open its web address or close it.
class ADBanner final : public Component {
public:
    static void Describe(TypeBuilder<ADBanner>& type);

    std::string targetUrl;

    /// Opens `targetUrl` with the system's URL handler.
    void OpenURLForAD();
    /// Destroys the banner's scene object.
    void CloseADBanner();
};

} // namespace Vantor
