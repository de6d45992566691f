// One record as a line of text: the key, then its slots.
#pragma once

#include "frame/trace_record.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// Says what is wrong with one line; the other lines are not affected.
struct bad_line : std::runtime_error {
    using runtime_error::runtime_error;
};

// What a record's text slots point into.
using slot_texts = std::array<std::string, TRACE_MAX_ARGS>;

// Fills a zeroed record; false for a blank line or a comment. Throws bad_line unless the slots
// agree with the key's count and mask, so no number can ever be taken for an address.
bool parse_record(std::string_view line, trace_record& record, slot_texts& texts);
