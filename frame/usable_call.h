#pragma once

#include "frame/trace_record.h"

namespace qlog {

// False for the arguments that would crash a decoder or let it write without bound.
constexpr bool usable_call(const trace_record* record, const char* buf, int32_t buflen) {
    return record != nullptr && buflen >= 0 && (buf != nullptr || buflen == 0);
}

} // namespace qlog
