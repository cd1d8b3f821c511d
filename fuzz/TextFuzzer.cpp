// libFuzzer entry for text layout: build with -DVANTOR_FUZZ=ON and clang, then
//   build-fuzz/fuzz/TextFuzzer fuzz/corpus/text
#include "TextFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Vantor::Fuzz::LayOutText({data, size});
    return 0;
}
