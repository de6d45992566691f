// A catalog row as it is written.
//
//   {0x200300001, "TP3145729,Failed to encode bag,%#x:%s.\n\n", {{1, err_text}}},
//    key          message: a printf format                      renderings
//
// Directive k of the message shows slot k. The renderings name, in slot order, every directive that
// is not a plain number. Rows exist at compile time only: pack.h checks and packs them.
#pragma once

#include "frame/render/rendering.h"
#include "frame/trace_key.h"

#include <initializer_list>

namespace qlog {

struct trace_point_entry {
    trace_key key;
    const char* message; // a string_view would make the pages several times slower to compile
    std::initializer_list<arg_rendering> renderings = {};
};

// The same, but its message has no "TP<id>," prefix.
using parse_format_entry = trace_point_entry;

// The rendering of directive k: the row's, or the plain slot.
constexpr arg_rendering rendering_of(const trace_point_entry& row, uint8_t k) {
    for (const arg_rendering& rendering : row.renderings)
        if (rendering.slot == k)
            return rendering;
    return {k, rendering_kind::slot};
}

} // namespace qlog
