#include "support/FakeEventPump.h"

#include <algorithm>

namespace korvanto::testing {

void FakeEventPump::processEvents(std::uint32_t maxWaitMs) {
    ++rounds;
    if (onEvents) {
        onEvents();
    }
    now += sleeps ? std::max<std::uint32_t>(maxWaitMs, 1) : step;
}

}  // namespace korvanto::testing
