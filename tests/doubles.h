// Platform functions that record their calls, and a short way to call a decoder.
#pragma once

#include "frame/trace_record.h"

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using decoder_args = std::tuple<const trace_record*, void*, char*, int32_t>;

struct platform_double {
    // As "name(0xCODE)", which is also the text that each call returns.
    std::vector<std::string> text_calls;
    std::vector<std::string> sibling_calls;
    std::vector<decoder_args> sibling_args;
    // A sibling that is not named here answers DECODE_NOT_MINE.
    std::map<std::string, int32_t> sibling_results;
};

extern platform_double platform;

using slots = std::array<uint64_t, TRACE_MAX_ARGS>;

trace_record make_record(trace_key key, const slots& values = {});

uint64_t text(const char* address);

// The decoder's line, or "result N" if it declines. Declining must leave the buffer alone.
std::string decode(decode_fn* decoder, trace_key key, const slots& values = {});
