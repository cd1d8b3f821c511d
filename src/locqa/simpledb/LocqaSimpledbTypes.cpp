/*
 * Puts the table store's types into the engine's reflection registry, with the toolkit's types
 * ahead of them.
 */
#include "locqa/simpledb/LocqaSimpledbTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "locqa/simpledb/SimpleDatabase.h"
#include "toolkit/ToolkitTypes.h"

namespace Vantor {

void RegisterLocqaSimpledbTypes() {
    // The function's own address is the guard's key, so a repeated call returns before registering
    // anything twice.
    if (!FirstRegistration(&RegisterLocqaSimpledbTypes)) {
        return;
    }
    using namespace QKSimpleDatabase;
    RegisterToolkitTypes();
    Registry& registry = Registry::Instance();
    registry.Register<DataType>();
    registry.Register<SimpleDataTableColumn>();
    registry.Register<SimpleDataTableRow>();
    registry.Register<SimpleDataTable>();
    registry.Register<GenericSimpleDataTable>();
    registry.Register<SimpleDatabase>();
    registry.Finish();
}

} // namespace Vantor
