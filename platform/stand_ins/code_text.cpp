#include "platform/stand_ins/code_text.h"

#include "frame/trace_record.h"

#include <cinttypes>
#include <cstdio>

// Shows the call itself, as in "ukod_strerror(22)": the real names are the platform's to give.
const char* code_text(const char* function, uint64_t code) {
    // A line makes at most one call per slot, so no text is overwritten before it is printed.
    static char texts[TRACE_MAX_ARGS][64];
    static unsigned turn = 0;
    turn = (turn + 1) % TRACE_MAX_ARGS;
    std::snprintf(texts[turn], sizeof texts[turn], "%s(%" PRIu64 ")", function, code);
    return texts[turn];
}
