// The libFuzzer entry of one target, named by K4R_FUZZ_TARGET at build time.
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzTarget* target = fuzz::findFuzzTarget(K4R_FUZZ_TARGET);
    if (!target) std::abort();
    target->run({data, size});
    return 0;
}
