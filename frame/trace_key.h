// The fields of a key (laid out in trace_record.h) and the id ranges that this library owns.
#pragma once

#include "frame/trace_record.h"

namespace qlog {

constexpr uint32_t TP_ID_BASE = 0x300001;
constexpr uint32_t TP_PAGE_IDS = 1000;
constexpr uint32_t TP_PAGE_COUNT = 10;
constexpr uint32_t PARSE_ID_BASE = 0x420000;
constexpr uint32_t PARSE_ID_COUNT = 201;

constexpr uint32_t tp_id(trace_key key) { return static_cast<uint32_t>(key); }
constexpr unsigned arg_count(trace_key key) { return (key >> 32) & 0xFF; }
constexpr unsigned string_mask(trace_key key) { return (key >> 40) & 0xFF; }
constexpr unsigned spare_bits(trace_key key) { return static_cast<unsigned>(key >> 48); }

} // namespace qlog
