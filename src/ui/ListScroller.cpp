/*
 * Describes the type to reflection, adding no members to those of `ScrollRect`.
 */
#include "ui/ListScroller.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void ListScroller::Describe(TypeBuilder<ListScroller>& type) {
    type.Base<ScrollRect>();
}

} // namespace Vantor
