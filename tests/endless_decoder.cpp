// A decoder whose message fills any buffer, for the reader's tests.
#include "frame/trace_record.h"

#include <cstdio>

int32_t zfa_vmr_qlog_decode(const trace_record*, void*, char* buf, int32_t buflen) {
    std::snprintf(buf, static_cast<size_t>(buflen), "%*s", buflen, "");
    return DECODE_OK;
}
