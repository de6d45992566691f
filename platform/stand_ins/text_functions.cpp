/*
 * Answers each text lookup of the platform with a picture of the call, made by code_text from
 * __func__ and the code. The bodies are alike, so the functions differ in their name and in the
 * width of their parameter, which cuts the code before it is shown.
 */
#include "platform/text_functions.h"
#include "platform/stand_ins/code_text.h"

// The result lies in one of the static buffers of code_text, which all these functions share in
// turn: the seventh call after this one, to whichever of them, overwrites it.
const char* ukod_strerror(uint32_t code) { return code_text(__func__, code); }
const char* bcmhfa_trap_str(uint32_t code) { return code_text(__func__, code); }
const char* dnx_fg_group_str(uint32_t code) { return code_text(__func__, code); }
const char* dnx_j2_pmf_user_action_str(uint32_t code) { return code_text(__func__, code); }
const char* dnx_stats_str(uint32_t code) { return code_text(__func__, code); }
const char* get_group_path_transport_encap_str(uint32_t code) { return code_text(__func__, code); }
const char* get_group_pattern_str(uint32_t code) { return code_text(__func__, code); }
const char* get_hw_action_str(uint32_t code) { return code_text(__func__, code); }
const char* hfa_glif_rsv_str(uint32_t code) { return code_text(__func__, code); }
const char* hfa_l2_intf_type_str(uint32_t code) { return code_text(__func__, code); }
const char* hfa_l2bridgeport_op_str(uint32_t code) { return code_text(__func__, code); }
const char* hfa_l2intf_op_str(uint32_t code) { return code_text(__func__, code); }
const char* hfa_l2port_op_str(uint32_t code) { return code_text(__func__, code); }
const char* hfa_mcast_rsv_str(uint32_t code) { return code_text(__func__, code); }
const char* srm_hfa_stats_type_str(uint32_t code) { return code_text(__func__, code); }
const char* zfa_tbl_proto_str(uint32_t code) { return code_text(__func__, code); }
// This one takes all 64 bits: 0x100000110 shows as 4294967568, where a uint32_t parameter would
// leave 272.
const char* dnx_pmf_dq_str(uint64_t code) { return code_text(__func__, code); }
const char* dnx_pmf_fg_str(uint64_t code) { return code_text(__func__, code); }
const char* dnx_pmf_stage_str(uint64_t code) { return code_text(__func__, code); }
const char* hfa_redirectvrf_client_str(uint64_t code) { return code_text(__func__, code); }
const char* mebo_notif_str(uint64_t code) { return code_text(__func__, code); }
// Only the low 8 bits arrive, so 0x110 shows as 16. The code is widened again for code_text and
// prints as a number, not as a character.
const char* zfa_table_operation_str(uint8_t code) { return code_text(__func__, code); }
