// libFuzzer entry for the patch list ("Patches.json"): build with -DVANTOR_FUZZ=ON and clang, then
//   build-fuzz/fuzz/PatchesFuzzer fuzz/corpus/patches
#include "PatchesFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Vantor::Fuzz::ReadPatches({data, size});
    return 0;
}
