// A catalog as it lies in the built library: three read-only arrays, made by pack.h.
//
//   entries     one per id, in id order, 16 bytes each
//   messages    every message with its NUL, back to back
//   renderings  those that convert a slot, back to back
//
// Entries hold offsets, not pointers, so loading the library does no work per row.
#pragma once

#include "frame/render/output.h"
#include "frame/render/rendering.h"
#include "frame/trace_key.h"

namespace qlog {

struct packed_entry {
    trace_key key;
    uint32_t message;         // offset into messages
    uint16_t first_rendering; // offset into renderings, where the highest slot comes first
    uint8_t rendering_count;
    uint8_t copied_slots; // bit i set: slot i goes to the output as it stands
};
static_assert(sizeof(packed_entry) == 16);

struct catalog {
    uint32_t first_id;
    uint32_t id_count;
    const packed_entry* entries;
    const char* messages;
    const arg_rendering* renderings;
};

// The entry of an id, or null. The caller compares the rest of the key.
constexpr const packed_entry* find_entry(const catalog& from, uint32_t id) {
    const uint32_t index = id - from.first_id;
    return index < from.id_count ? &from.entries[index] : nullptr;
}

// Makes the entry's texts, highest slot first, then calls output once. Reads only the slots that
// the line shows. buflen is not negative.
void write_line(const catalog& from, const packed_entry& entry, const trace_record& record,
                output_fn* output, char* buf, int32_t buflen);

// What every page does: writes the line if all 64 bits of the key match.
int32_t decode_page(const catalog& page, const trace_record& record, char* buf, int32_t buflen);

} // namespace qlog
