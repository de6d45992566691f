// Checks rows and packs them into a catalog, all at compile time.
//
// Declare the rows `inline constexpr`: that keeps them and their pointers out of the built file,
// except under clang without optimisation.
#pragma once

#include "frame/catalog/catalog.h"
#include "frame/catalog/row_rules.h"

#include <array>
#include <span>

namespace qlog {

using row_span = std::span<const trace_point_entry>;

// The first fault among some rows, and the room that they need when packed.
struct row_survey {
    // Stays none if every row passes. Otherwise it keeps the first fault, and later rows are no
    // longer checked.
    row_fault fault = row_fault::none;
    // The id expected at the faulty row, counted up from the first id, not the one in its key.
    // Without a fault it ends as the last row's id.
    uint32_t faulty_id = 0;
    size_t message_bytes = 0;
    size_t renderings = 0;
};

// Sizes are added up even after a fault, so one pass gives both results.
consteval row_survey survey(row_span rows, uint32_t id) {
    row_survey found;
    for (const trace_point_entry& row : rows) {
        if (found.fault == row_fault::none) {
            found.fault = fault_of(row, id);
            found.faulty_id = id++;
        }
        found.message_bytes += __builtin_strlen(row.message) + 1;
        // Must count by the same test that pack_rows uses to store a rendering, or the array would
        // be too short or keep empty places.
        for (const arg_rendering& rendering : row.renderings)
            found.renderings += is_converted(rendering.kind) ? 1U : 0U;
    }
    return found;
}

template <size_t entry_count, size_t message_bytes, size_t rendering_count>
struct packed_rows {
    // These limits are the widths of the message and first_rendering offsets in packed_entry.
    static_assert(message_bytes <= UINT32_MAX && rendering_count <= UINT16_MAX);
    packed_entry entries[entry_count];
    char messages[message_bytes];
    // A std::array may have no elements, as when every row shows plain numbers. A built-in array
    // may not.
    std::array<arg_rendering, rendering_count> renderings;
};

template <const auto& rows, uint32_t first_id>
consteval auto pack_rows() {
    // Has to be a constant, since its members serve as template arguments below.
    constexpr row_survey found = survey(rows, first_id);
    refuse_bad_row<found.faulty_id, found.fault>();

    packed_rows<std::size(rows), found.message_bytes, found.renderings> packed{};
    packed_entry* entry = packed.entries;
    uint32_t message_end = 0;
    uint16_t rendering_end = 0;
    for (const trace_point_entry& row : rows) {
        *entry = {row.key, message_end, rendering_end, 0, 0};
        for (const char* letter = row.message; *letter != '\0'; ++letter)
            packed.messages[message_end++] = *letter;
        packed.messages[message_end++] = '\0';
        // The test sees k before the decrement, so the body runs for 6 down to 0 and the highest
        // slot is stored first.
        for (uint8_t k = TRACE_MAX_ARGS; k-- > 0;) {
            const arg_rendering rendering = rendering_of(row, k);
            // For a row with two arguments and {{1, err_text}}, slot 1 is stored as a rendering
            // and slot 0 sets bit 0 of copied_slots. Slots 2 to 6 also come back as plain slots,
            // but fail the arg_count test and stay unset, so write_line gives them "<undefined>".
            if (is_converted(rendering.kind)) {
                packed.renderings[rendering_end++] = rendering;
                ++entry->rendering_count;
            } else if (is_copied(rendering.kind) && k < arg_count(row.key)) {
                entry->copied_slots |= static_cast<uint8_t>(1U << k);
            }
        }
        ++entry;
    }
    return packed;
}

// The catalog points into this object, so it needs static storage. A local in pack would be gone
// when the pointers are used.
template <const auto& rows, uint32_t first_id>
constexpr auto packed_form = pack_rows<rows, first_id>();

// The catalog of rows whose ids count up from first_id.
template <const auto& rows, uint32_t first_id>
consteval catalog pack() {
    const auto& packed = packed_form<rows, first_id>;
    return {first_id, std::size(rows), packed.entries, packed.messages, packed.renderings.data()};
}

template <const auto& rows, uint32_t page>
consteval catalog pack_page() {
    // Together these two make every page but the last exactly full, which lets the dispatcher find
    // a page by division alone.
    static_assert(std::size(rows) <= TP_PAGE_IDS, "the page holds more rows than it has ids");
    static_assert(std::size(rows) >= TP_PAGE_IDS || page == TP_PAGE_COUNT - 1,
                  "an id is missing: every page but the last must be full");
    return pack<rows, TP_ID_BASE + page * TP_PAGE_IDS>();
}

} // namespace qlog
