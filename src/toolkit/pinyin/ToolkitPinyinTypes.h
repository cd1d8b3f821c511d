#pragma once

namespace Vantor {

/// Describes the pinyin converter, the toolkit's one script-visible class, to the registry.
void RegisterToolkitPinyinTypes();

} // namespace Vantor
