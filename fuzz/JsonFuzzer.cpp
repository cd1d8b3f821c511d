// libFuzzer entry for the JSON readers: build with -DVANTOR_FUZZ=ON and clang, then
//   build-fuzz/fuzz/JsonFuzzer fuzz/corpus/json
#include "JsonFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Vantor::Fuzz::ReadJson({data, size});
    return 0;
}
