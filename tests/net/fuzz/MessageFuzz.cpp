// The network message decoder under libFuzzer: no input crashes it, and
// whatever it accepts is written back to the very same bytes.

#include <cstdlib>

#include "net/Message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Message message;
    std::string problem;
    if (decodeMessage(data, size, message, problem)) {
        const std::vector<uint8_t> again = encodeMessage(message);
        if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    } else if (problem.empty()) {
        std::abort();
    }
    return 0;
}
