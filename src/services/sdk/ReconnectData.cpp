#include "services/sdk/ReconnectData.h"

#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void ReconnectData::SDKLoginObject::Describe(TypeBuilder<SDKLoginObject>& type) {
    using O = SDKLoginObject;
    type.Constructor<>(Script)
        .Field("token", &O::token, Stored | Script)
        .Field("pp", &O::pp, Stored | Script)
        .Field("uid", &O::uid, Stored | Script)
        .Field("passport", &O::passport, Stored | Script)
        .Field("pport", &O::pport, Stored | Script)
        .Field("pword", &O::pword, Stored | Script)
        .Field("userId", &O::userId, Stored | Script)
        .Field("rzType", &O::rzType, Stored | Script);
}

void ReconnectData::SDKLoginResultObject::Describe(TypeBuilder<SDKLoginResultObject>& type) {
    using R = SDKLoginResultObject;
    type.Constructor<>(Script)
        .Field("code", &R::code, Stored | Script)
        .Field("msg", &R::msg, Stored | Script)
        .Field("obj", &R::obj, Stored | Script);
}

void ReconnectData::Describe(TypeBuilder<ReconnectData>& type) {
    using D = ReconnectData;
    type.Base<Object>()
        .Property("Instance", &D::Instance, Script)
        .Field("sdkResultObj", &D::sdkResultObj, Script)
        .Field("currSelectGender", &D::currSelectGender, Script)
        .Field("isKocPackage", &D::isKocPackage, Script)
        .Method("CacheLoginData", &D::CacheLoginData, Script)
        .Method("GetLoginData", &D::GetLoginData, Script)
        .Method("SetCurrSelectGender", &D::SetCurrSelectGender, Script)
        .Method("GetCurrSelectGender", &D::GetCurrSelectGender, Script);
}

ReconnectData* ReconnectData::Instance() {
    static Ref<ReconnectData> instance = MakeRef<ReconnectData>();
    return instance.Get();
}

void FPSDisplay::Describe(TypeBuilder<FPSDisplay>& type) {
    type.Base<Component>().Field("deltaTime", &FPSDisplay::deltaTime, Script);
}

void FPSDisplay::Update() {
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void ADBanner::Describe(TypeBuilder<ADBanner>& type) {
    type.Base<Component>()
        .Field("targetUrl", &ADBanner::targetUrl, Stored | Script)
        .Method("OpenURLForAD", &ADBanner::OpenURLForAD, Script)
        .Method("CloseADBanner", &ADBanner::CloseADBanner, Script);
}

void ADBanner::OpenURLForAD() {
    Application::OpenURL(targetUrl);
}

void ADBanner::CloseADBanner() {
    Object::Destroy(gameObject());
}

} // namespace Vantor
