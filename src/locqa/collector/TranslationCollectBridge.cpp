/*
 * Opens part of the bridge interface to scripts through reflection. Members that take component,
 * camera or asset context pointers, or a callback, are left out of this list, so a script does not
 * reach them through it.
 */
#include "locqa/collector/TranslationCollectBridge.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vantor::QKTranslationCollector {

void ITranslationCollectBridge::Describe(TypeBuilder<ITranslationCollectBridge>& type) {
    using B = ITranslationCollectBridge;
    type.Property("ProductCode", &B::ProductCode, Script)
        .Property("SettingsFilePath", &B::SettingsFilePath, Script)
        .Method("PostStartUp", &B::PostStartUp, Script)
        .Method("PreShutDown", &B::PreShutDown, Script)
        .Method("GetString", &B::GetString, Script)
        .Method("CleanTextContent", &B::CleanTextContent, Script)
        .Method("ShowNotifyTips", &B::ShowNotifyTips, Script);
}

} // namespace Vantor::QKTranslationCollector
