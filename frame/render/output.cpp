/*
 * Passes a variadic call on to vsnprintf and returns its result, the untruncated length.
 */
#include "frame/render/output.h"

#include <cstdarg>

namespace qlog {

int act_vsnprint(char* buf, size_t size, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int length = std::vsnprintf(buf, size, fmt, args);
    va_end(args);
    return length;
}

} // namespace qlog
