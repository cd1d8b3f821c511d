/*
 * Describes the virtual file system's enums to the reflection registry by value name and registers
 * them along with PhysFS, whose Describe is a member of the class itself. RegisterVfsTypes is the
 * entry point.
 */
#include "content/vfs/VfsTypes.h"

#include "content/vfs/PhysFS.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void Describe(TypeBuilder<PhysFSFileMode>& type) {
    type.Value("Read", PhysFSFileMode::Read)
        .Value("Write", PhysFSFileMode::Write)
        .Value("Append", PhysFSFileMode::Append);
}

void Describe(TypeBuilder<PhysFSFileState>& type) {
    type.Value("DirectAccess", PhysFSFileState::DirectAccess)
        .Value("NotExists", PhysFSFileState::NotExists)
        .Value("Compressed", PhysFSFileState::Compressed);
}

void Describe(TypeBuilder<PhyFSDirectFileType>& type) {
    type.Value("Normal", PhyFSDirectFileType::Normal).Value("Fast", PhyFSDirectFileType::Fast);
}

void RegisterVfsTypes() {
    // The function's own address serves as the key, and a false answer skips everything below,
    // core types included.
    if (!FirstRegistration(&RegisterVfsTypes)) {
        return;
    }
    RegisterCoreTypes();
    auto& registry = Registry::Instance();
    registry.Register<PhysFSFileMode>();
    registry.Register<PhysFSFileState>();
    registry.Register<PhyFSDirectFileType>();
    registry.Register<PhysFS>();
    registry.Finish();
}

} // namespace Vantor
