// What a row must keep to. These rules are why a message is safe to hand to printf at run time.
#pragma once

#include "frame/catalog/directive.h"
#include "frame/catalog/row.h"

namespace qlog {

enum class row_fault {
    none,
    id,
    prefix,
    spare_bits,
    directive,
    count,
    mask,
    rendering_order,
    rendering_source,
    text_missing,
    rendering_misfit,
    formatter_twice,
};

// Stops the build on a fault. The compiler's note on this template names the row by its decimal id.
template <uint32_t row_id, row_fault fault>
consteval void refuse_bad_row() {
    using enum row_fault;
    static_assert(fault != id, "an id is missing, repeated or out of order");
    static_assert(fault != prefix, "the message must begin with TP, its decimal id and a comma");
    static_assert(fault != spare_bits, "bits 48-63 of the key must be zero");
    static_assert(fault != directive, "a directive is outside the vocabulary");
    static_assert(fault != count, "the argument count disagrees with the message");
    static_assert(fault != mask, "the string mask disagrees with the str_slot renderings");
    static_assert(fault != rendering_order, "renderings must name directives, once and in order");
    static_assert(fault != rendering_source, "name the lookup::, table:: or choice:: itself");
    static_assert(fault != text_missing, "a %s has no text rendering");
    static_assert(fault != rendering_misfit, "a rendering does not fit its directive");
    static_assert(fault != formatter_twice, "one formatter is used twice");
}

constexpr bool has_prefix(const char* message, uint32_t id) {
    char prefix[] = "TP0000000,";
    for (size_t digit = 8; digit >= 2; --digit, id /= 10)
        prefix[digit] = static_cast<char>('0' + id % 10);
    for (const char* letter = prefix; *letter != '\0'; ++letter)
        if (*message++ != *letter)
            return false;
    return true;
}

constexpr bool fits(arg_rendering rendering, directive_kind directive) {
    using enum directive_kind;
    switch (rendering.kind) {
    case rendering_kind::slot:
    case rendering_kind::no_argument: return directive == number_32 || directive == number_64;
    case rendering_kind::wide_bswap:
        return directive == number_64 && rendering.slot + 1 < TRACE_MAX_ARGS;
    case rendering_kind::none: return directive == stray;
    default: return directive == text;
    }
}

// Checks each directive against its rendering, and their number against the key.
constexpr row_fault message_fault(const trace_point_entry& row) {
    uint8_t k = 0;
    for (const char* rest = row.message; *rest != '\0';) {
        if (*rest++ != '%')
            continue;
        const directive_kind directive = take_directive(rest);
        const arg_rendering rendering = rendering_of(row, k);
        if (directive == directive_kind::unknown)
            return row_fault::directive;
        if (directive == directive_kind::text && rendering.kind == rendering_kind::slot)
            return row_fault::text_missing;
        if (!fits(rendering, directive))
            return row_fault::rendering_misfit;
        // Directives without a slot come last, or the later ones would be off by one.
        if (k >= TRACE_MAX_ARGS || takes_slot(rendering.kind) != (k < arg_count(row.key)))
            return row_fault::count;
        ++k;
    }
    if (k < arg_count(row.key))
        return row_fault::count;
    for (const arg_rendering& rendering : row.renderings)
        if (rendering.slot >= k)
            return row_fault::rendering_order;
    return row_fault::none;
}

// Checks the renderings against each other and against the key's mask.
constexpr row_fault renderings_fault(const trace_point_entry& row) {
    unsigned next_slot = 0;
    unsigned text_slots = 0;
    uint64_t kinds_seen = 0;
    for (const arg_rendering& rendering : row.renderings) {
        const uint64_t kind_bit = uint64_t{1} << static_cast<unsigned>(rendering.kind);
        if (rendering.slot < next_slot)
            return row_fault::rendering_order;
        if (needs_source(rendering.kind) && rendering.source == arg_rendering::NO_SOURCE)
            return row_fault::rendering_source;
        if (is_formatter(rendering.kind) && (kinds_seen & kind_bit) != 0)
            return row_fault::formatter_twice;
        if (rendering.kind == rendering_kind::str_slot)
            text_slots |= 1U << rendering.slot;
        next_slot = rendering.slot + 1U;
        kinds_seen |= kind_bit;
    }
    return text_slots == string_mask(row.key) ? row_fault::none : row_fault::mask;
}

// The first fault of the row that should hold this id.
constexpr row_fault fault_of(const trace_point_entry& row, uint32_t id) {
    if (tp_id(row.key) != id)
        return row_fault::id;
    if (id < PARSE_ID_BASE && !has_prefix(row.message, id))
        return row_fault::prefix;
    if (spare_bits(row.key) != 0)
        return row_fault::spare_bits;
    const row_fault fault = message_fault(row);
    return fault != row_fault::none ? fault : renderings_fault(row);
}

} // namespace qlog
