// libFuzzer entry for the manifest reader: build with -DVANTOR_FUZZ=ON and clang, then
//   build-fuzz/fuzz/ManifestFuzzer fuzz/corpus/manifest
#include "AssetFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Vantor::Fuzz::ReadManifest({data, size});
    return 0;
}
