// The ways in which one directive of a message is filled from the record.
#pragma once

#include "frame/trace_record.h"

namespace qlog {

// A kind that converts its slot uses the low 32 bits unless it says otherwise.
enum class rendering_kind : uint8_t {
    slot,        // the whole slot; the directive decides how much of it shows
    str_slot,    // the text that the slot points to
    err_text,    // ukod_strerror
    errno_text,  // strerror
    name_fn,     // a platform name lookup, at the width that it declares; written lookup::NAME
    name_table,  // a table of name_tables.h; written table::NAME
    ternary,     // one text if the whole slot is not 0, another if it is; written choice::NAME
    undefined,   // UNDEFINED_ARG_TEXT: the key counts the slot, but it is not read
    wide_bswap,  // this slot and the next, each byte-reversed, as low and high half of one number
    none,        // a stray '%', which takes no argument
    no_argument, // a number for which the key counts no slot; prints 0

    // The value formatters of formatters.h. They stay last: see is_formatter.
    ipv6_addr_head,
    ipv6_addr_tail_1,
    ipv6_addr_tail_2,
    ipv6_addr_tail_3,
    ipv6_mask_head,
    ipv6_mask_tail_1,
    ipv6_mask_tail_2,
    ipv6_mask_tail_3,
    ipv4_msb_1,
    ipv4_msb_2,
    ipv4_lsb_1,
    ipv4_lsb_2,
    mac_head,
    mac_tail,
};

enum class lookup : uint8_t {
    bcmhfa_trap_str,
    dnx_fg_group_str,
    dnx_j2_pmf_user_action_str,
    dnx_stats_str,
    get_group_path_transport_encap_str,
    get_group_pattern_str,
    get_hw_action_str,
    hfa_glif_rsv_str,
    hfa_l2_intf_type_str,
    hfa_l2bridgeport_op_str,
    hfa_l2intf_op_str,
    hfa_l2port_op_str,
    hfa_mcast_rsv_str,
    srm_hfa_stats_type_str,
    zfa_tbl_proto_str,
    dnx_pmf_dq_str,
    dnx_pmf_fg_str,
    dnx_pmf_stage_str,
    hfa_redirectvrf_client_str,
    mebo_notif_str,
    zfa_table_operation_str,
};

enum class table : uint8_t { client_type_names, frag_type_names, abf_action_names };

enum class choice : uint8_t { error_or_success, add_or_delete };

struct arg_rendering {
    static constexpr uint8_t NO_SOURCE = 0xFF;

    uint8_t slot = 0;
    rendering_kind kind = rendering_kind::slot;
    uint8_t source = NO_SOURCE; // the lookup, table or choice, for the kinds that need one

    constexpr arg_rendering() = default;
    constexpr arg_rendering(uint8_t at, rendering_kind how) : slot(at), kind(how) {}
    constexpr arg_rendering(uint8_t at, lookup function)
        : slot(at), kind(rendering_kind::name_fn), source(static_cast<uint8_t>(function)) {}
    constexpr arg_rendering(uint8_t at, table names)
        : slot(at), kind(rendering_kind::name_table), source(static_cast<uint8_t>(names)) {}
    constexpr arg_rendering(uint8_t at, choice texts)
        : slot(at), kind(rendering_kind::ternary), source(static_cast<uint8_t>(texts)) {}
};

constexpr bool is_formatter(rendering_kind kind) { return kind >= rendering_kind::ipv6_addr_head; }

constexpr bool is_copied(rendering_kind kind) {
    return kind == rendering_kind::slot || kind == rendering_kind::str_slot;
}

// False for the kinds whose word is at hand: the slot itself, or UNDEFINED_ARG_TEXT.
constexpr bool is_converted(rendering_kind kind) {
    return !is_copied(kind) && kind != rendering_kind::undefined;
}

constexpr bool takes_slot(rendering_kind kind) {
    return kind != rendering_kind::none && kind != rendering_kind::no_argument;
}

constexpr bool needs_source(rendering_kind kind) {
    return kind == rendering_kind::name_fn || kind == rendering_kind::name_table ||
           kind == rendering_kind::ternary;
}

// The word that the output call gets for a rendering that is_converted.
uint64_t convert(arg_rendering rendering, const trace_record& record);

} // namespace qlog
