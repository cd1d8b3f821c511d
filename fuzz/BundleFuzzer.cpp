// libFuzzer entry for the bundle reader: build with -DVANTOR_FUZZ=ON and clang, then
//   build-fuzz/fuzz/BundleFuzzer fuzz/corpus/bundle
#include "AssetFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Vantor::Fuzz::ReadBundle({data, size});
    return 0;
}
