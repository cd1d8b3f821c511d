/*
 * Registers the pinyin converter for reflection; FirstRegistration, keyed by this function's
 * address, lets repeated calls return early.
 */
#include "toolkit/pinyin/ToolkitPinyinTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "toolkit/pinyin/PinyinHelper.h"

namespace Vantor {

void RegisterToolkitPinyinTypes() {
    if (!FirstRegistration(&RegisterToolkitPinyinTypes)) {
        return;
    }
    Registry::Instance().Register<Hanzor::PinyinHelper>();
}

} // namespace Vantor
