/*
 * Turns one slot of a record into the 64-bit word that the output function receives. convert
 * switches on the kind of rendering: texts come from a lookup function, a name table, a fixed
 * choice or an address formatter and are returned as addresses, while wide_bswap returns a number.
 * For the first three of these, the rendering's source says which function, table or pair of texts
 * is meant. Some of the addresses point to static buffers, so a word must be used before the same
 * formatter runs again.
 */
#include "frame/render/rendering.h"

#include "frame/render/formatters.h"
#include "frame/render/name_tables.h"
#include "frame/render/output.h"
#include "platform/text_functions.h"

#include <byteswap.h>
#include <cstring>

namespace qlog {
namespace {

// Loads four bytes, where a cast could leave the slot's high half in the argument's register.
uint32_t low_32(const uint64_t& slot) {
    // On a little-endian machine the first four bytes are the low half: 0x1122334455667788 gives
    // 0x55667788.
    uint32_t low = 0;
    std::memcpy(&low, &slot, sizeof low);
    return low;
}

// The functions differ in how much of the slot they are given: most get the low half, one the low
// byte, and the rest the slot itself. A new case has to match what its function expects.
const char* looked_up_name(lookup function, const uint64_t& slot) {
    switch (function) {
    case lookup::bcmhfa_trap_str: return bcmhfa_trap_str(low_32(slot));
    case lookup::dnx_fg_group_str: return dnx_fg_group_str(low_32(slot));
    case lookup::dnx_j2_pmf_user_action_str: return dnx_j2_pmf_user_action_str(low_32(slot));
    case lookup::dnx_stats_str: return dnx_stats_str(low_32(slot));
    case lookup::get_group_path_transport_encap_str:
        return get_group_path_transport_encap_str(low_32(slot));
    case lookup::get_group_pattern_str: return get_group_pattern_str(low_32(slot));
    case lookup::get_hw_action_str: return get_hw_action_str(low_32(slot));
    case lookup::hfa_glif_rsv_str: return hfa_glif_rsv_str(low_32(slot));
    case lookup::hfa_l2_intf_type_str: return hfa_l2_intf_type_str(low_32(slot));
    case lookup::hfa_l2bridgeport_op_str: return hfa_l2bridgeport_op_str(low_32(slot));
    case lookup::hfa_l2intf_op_str: return hfa_l2intf_op_str(low_32(slot));
    case lookup::hfa_l2port_op_str: return hfa_l2port_op_str(low_32(slot));
    case lookup::hfa_mcast_rsv_str: return hfa_mcast_rsv_str(low_32(slot));
    case lookup::srm_hfa_stats_type_str: return srm_hfa_stats_type_str(low_32(slot));
    case lookup::zfa_tbl_proto_str: return zfa_tbl_proto_str(low_32(slot));
    // From here the slot is passed without low_32, so the type of each function's parameter
    // decides how it is taken.
    case lookup::dnx_pmf_dq_str: return dnx_pmf_dq_str(slot);
    case lookup::dnx_pmf_fg_str: return dnx_pmf_fg_str(slot);
    case lookup::dnx_pmf_stage_str: return dnx_pmf_stage_str(slot);
    case lookup::hfa_redirectvrf_client_str: return hfa_redirectvrf_client_str(slot);
    case lookup::mebo_notif_str: return mebo_notif_str(slot);
    case lookup::zfa_table_operation_str:
        // Keeps the low byte alone: a slot of 0x102 is looked up as 2.
        return zfa_table_operation_str(static_cast<uint8_t>(slot));
    }
    // Reached just for a value that matches no case. Without a default label, compilers can warn
    // when a new enumerator is left out.
    return INVALID_NAME_TEXT;
}

const char* table_name(table names, uint32_t code) {
    switch (names) {
    case table::client_type_names: return name_in(client_type_names, code, INVALID_NAME_TEXT);
    case table::abf_action_names: return name_in(abf_action_names, code, INVALID_NAME_TEXT);
    case table::frag_type_names:
        // Code 0 has to be caught before the lookup, which would find "INVALID_FRAGMENT" for it.
        // Codes 1 to 4 give their names, and 5 falls back to the same text as 0.
        return code == 0 ? INVALID_FRAG_TEXT : name_in(frag_type_names, code, INVALID_FRAG_TEXT);
    }
    return INVALID_NAME_TEXT;
}

const char* chosen_text(choice texts, uint64_t slot) {
    switch (texts) {
    // Tests all 64 bits, unlike the lookups by low half: 0x100000000 counts as an error although
    // its low half is zero.
    case choice::error_or_success: return slot != 0 ? "Error" : "Success";
    case choice::add_or_delete: return slot != 0 ? "add" : "delete";
    }
    return INVALID_NAME_TEXT;
}

} // namespace

uint64_t convert(arg_rendering rendering, const trace_record& record) {
    using enum rendering_kind;
    // A reference, so that the kinds which show no slot read none.
    const uint64_t& value = record.args[rendering.slot];
    switch (rendering.kind) {
    case err_text: return as_word(ukod_strerror(low_32(value)));
    case errno_text: return as_word(std::strerror(static_cast<int>(value)));
    // A source means something only together with its kind: the same number picks a function here,
    // a table or a pair of texts in the next two cases. The row rules refuse a row that leaves it
    // out.
    case name_fn: return as_word(looked_up_name(lookup{rendering.source}, value));
    case name_table: return as_word(table_name(table{rendering.source}, low_32(value)));
    case ternary: return as_word(chosen_text(choice{rendering.source}, value));
    // Joins the low halves of two neighbouring slots and reverses all eight bytes. With 0x04030201
    // here and 0x08070605 in the next slot, the joined word is 0x0403020108070605 and the result
    // 0x0506070801020304. The row rules allow this kind only where a next slot exists and the
    // directive reads 64 bits.
    case wide_bswap: return bswap_64(value << 32 | low_32(record.args[rendering.slot + 1]));
    // Each kind has a formatter of its own, so the four parts of an IPv6 address can stand in one
    // line without overwriting each other.
    case ipv6_addr_head: return as_word(fmt_ipv6_addr_head(low_32(value)));
    case ipv6_addr_tail_1: return as_word(fmt_ipv6_addr_tail_1(low_32(value)));
    case ipv6_addr_tail_2: return as_word(fmt_ipv6_addr_tail_2(low_32(value)));
    case ipv6_addr_tail_3: return as_word(fmt_ipv6_addr_tail_3(low_32(value)));
    case ipv6_mask_head: return as_word(fmt_ipv6_mask_head(low_32(value)));
    case ipv6_mask_tail_1: return as_word(fmt_ipv6_mask_tail_1(low_32(value)));
    case ipv6_mask_tail_2: return as_word(fmt_ipv6_mask_tail_2(low_32(value)));
    case ipv6_mask_tail_3: return as_word(fmt_ipv6_mask_tail_3(low_32(value)));
    case ipv4_msb_1: return as_word(fmt_ipv4_msb_1(low_32(value)));
    case ipv4_msb_2: return as_word(fmt_ipv4_msb_2(low_32(value)));
    case ipv4_lsb_1: return as_word(fmt_ipv4_lsb_1(low_32(value)));
    case ipv4_lsb_2: return as_word(fmt_ipv4_lsb_2(low_32(value)));
    case mac_head: return as_word(fmt_mac_head(low_32(value)));
    case mac_tail: return as_word(fmt_mac_tail(static_cast<uint16_t>(value)));
    case none:
    // A numeric directive with no argument behind it prints this zero.
    case no_argument: return 0;
    // These are not converted: write_line has their words already.
    case slot:
    case str_slot:
    case undefined: break;
    }
    return 0;
}

} // namespace qlog
