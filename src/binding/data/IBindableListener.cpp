#include "binding/data/IBindableListener.h"

#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void IBindableListener::Describe(TypeBuilder<IBindableListener>& type) {
    type.Method("Bind", &IBindableListener::Bind, Script)
        .Method("Unbind", &IBindableListener::Unbind, Script);
}

} // namespace Vantor
