// Shows that the public header serves a C program.
#include "frame/trace_record.h"

int32_t decode_from_c(char* buf, int32_t buflen) {
    const trace_record record = {.key = 0x100301F45, .args = {7}};
    return zfa_vmr_qlog_decode(&record, NULL, buf, buflen);
}
