// Worked lines, written out by hand.
#include "tests/doubles.h"

#include <gtest/gtest.h>

// The definition is compiled as C, so this declaration needs C linkage to match its symbol.
extern "C" int32_t decode_from_c(char* buf, int32_t buflen);

namespace {

// The low 32 bits of a key give the TP number, bits 32 and up the slot count, and bits 40 and up a
// mask of text slots: 0x10100301435 is TP3150901 with one slot, which holds a text.
struct worked_line {
    trace_key key;
    slots values;
    const char* line;
};

// Slots that a worked line leaves out are zero. A mismatch does not stop the lines after it.
void expect_lines(std::initializer_list<worked_line> lines) {
    for (const worked_line& worked : lines)
        EXPECT_EQ(decode(zfa_vmr_qlog_decode, worked.key, worked.values), worked.line);
}

// Bits that a 32-bit rendering must ignore.
constexpr uint64_t HIGH = 0xABCDEF0100000000;

// clang-format off
TEST(lines, numbers_show_32_or_64_bits_as_their_directive_says) {
    // A 32-bit directive shows the low half of a slot, so 0x1FFFFFFFF prints as -1, while a 64-bit
    // one prints 0x100000000 as 4294967296. MAC parts are not cut to a byte: 0x1FF prints as 1FF.
    expect_lines({
        {0x100301391, {0x1FFFFFFFF}, "TP3150737,Error,-1,bcm_field_qualify_InterfaceClassVPort,llc\n"},
        {0x1003021DF, {HIGH | 0x1A0}, "TP3154399,PFC WD: srv_pfc_watchdog_create ifh,0x000001a0\n"},
        {0x3003015C1, {0x1234, 1, 0}, "TP3151297,delete_action_select,intf,0x001234,local,1,remote,0\n"},
        {0x600300558, {0, 0x1B, 0x21, 0xA, 0x4D, 0x5E}, "TP3147096,dot1x: SA MAC add entry: mac: 0:1b:21: a:4d:5e\n"},
        {0x600300484, {0, 0x1B, 0x21, 0x3C, 0x4D, HIGH | 0x1FF}, "TP3146884,create_remote_cpu_encap,print,SRCMAC,0:1B:21:3C:4D:1FF\n"},
        {0x300301C1F, {HIGH, 0x100000000, 5}, "TP3152927,npu_id 0 byte 4294967296 pkt 5\n"},
        {0x2003005A0, {7, 0x1234567890}, "TP3147168,dnxsdk_l2_external_field_entry_add: trap_id = 7,gport = 0x1234567890\n"},
        {0x1003009B4, {0x7F0012345678}, "TP3148212,l2_restore_vtt,obj,0x7f0012345678\n"},
        {0x1003009B4, {0}, "TP3148212,l2_restore_vtt,obj,(nil)\n"},
        {0x70030003F, {1, 2, 0x100000000, 3, 4, 0, 5}, "TP3145791,Error is stage 1 context 2 key gen variable value calc,(value 0x100000000 << offset 3)is >= UINT32_MAX on unit 4,0:ukod_strerror(0x5)\n"},
    });
}

TEST(lines, texts) {
    // A text is an argument and not a format, so its %s stays as it is. A slot that chooses
    // between two words is tested at all 64 bits: HIGH, whose low half is zero, gives Error and
    // add, where 0 gives Success and delete.
    expect_lines({
        {0x10100301435, {text("100%s")}, "TP3150901,dlopen libname: 100%s\n"},
        {0x10100301435, {0}, "TP3150901,dlopen libname: (null)\n"},
        {0x200300001, {1, HIGH | 2}, "TP3145729,Failed to encode bag,0x1:ukod_strerror(0x2).\n\n"},
        {0x500302002, {1, 2, 3, 4, 5}, "TP3153922,srv_lspnh_parse,trans_id,1,lsp_group_fec_id,0x2,lsp_fec_action,get_hw_action_str(0x3),imp_group_fec_id,0x4,imp_fec_action,get_hw_action_str(0x5),\n"},
        {0x400300B91, {0xFFFFFFFB, 9, 0x4001, 0}, "TP3148689,evpn_l2frr_bkup_tunnel_shg: error -5:<undefined> with tunnel 0x4001 unit 0\n"},
        {0x300300EBB, {0, 7, 0}, "TP3149499,dnxsdk_qos_profile_update,Success,trans_id,7,rc,0\n"},
        {0x300300EBB, {HIGH, 7, 0}, "TP3149499,dnxsdk_qos_profile_update,Error,trans_id,7,rc,0\n"},
        {0x5003008AA, {1, 2, 3, 4, 0}, "TP3147946,dnxsdk_flex_vtt_db_entry_msg,match_criteria,1,trans_id,2,unit,3,vlan_domain,4,action,delete\n"},
        {0x5003008AA, {1, 2, 3, 4, HIGH}, "TP3147946,dnxsdk_flex_vtt_db_entry_msg,match_criteria,1,trans_id,2,unit,3,vlan_domain,4,action,add\n"},
    });
}

TEST(lines, name_tables_at_their_bounds) {
    // Client names run from 0 to 47, so 48 is the first invalid index, and HIGH selects entry 0 by
    // its low half. The index 0xFFFFFFFF would slip past an upper bound if it were compared as -1.
    // Fragment names run from 1 to 4, with 0 and 5 just outside.
    expect_lines({
        {0x3003005B1, {1, HIGH}, "TP3147185,unit,1,client,hybrid_elk_acl,bcm_field_entry_create,failed,error,ukod_strerror(0x0)\n"},
        {0x3003005B1, {1, 47}, "TP3147185,unit,1,client,qos-map-egr,bcm_field_entry_create,failed,error,ukod_strerror(0x0)\n"},
        {0x3003005B1, {1, 48}, "TP3147185,unit,1,client,<Invalid>,bcm_field_entry_create,failed,error,ukod_strerror(0x0)\n"},
        {0x200301456, {2, 0x10}, "TP3150934,acl_redirectvrf_update_reserve,old_obj,abf_action,ABF_VRF,abf_vrf_id,0x10\n"},
        {0x200301456, {3, 0x10}, "TP3150934,acl_redirectvrf_update_reserve,old_obj,abf_action,<Invalid>,abf_vrf_id,0x10\n"},
        {0x200301456, {0xFFFFFFFF, 0x10}, "TP3150934,acl_redirectvrf_update_reserve,old_obj,abf_action,<Invalid>,abf_vrf_id,0x10\n"},
        {0x2003006E3, {3, HIGH}, "TP3147491,frag_flag_option,3,invalid fragment type,being_programmed\n"},
        {0x2003006E3, {3, 1}, "TP3147491,frag_flag_option,3,DONT_FRAGMENT,being_programmed\n"},
        {0x2003006E3, {3, 4}, "TP3147491,frag_flag_option,3,LAST_FRAGMENT,being_programmed\n"},
        {0x2003006E3, {3, 5}, "TP3147491,frag_flag_option,3,invalid fragment type,being_programmed\n"},
    });
}

TEST(lines, addresses) {
    // Byte order depends on the message: 0x0A000001 in the first line and 0x0100000A in the second
    // print alike. An IPv6 address takes four slots of two groups each, high group first. A MAC
    // address is read from the lowest byte up, so 0x3C2B1A00 and 0xFFFF5E4D give 001a.2b3c.4d5e,
    // and the upper half of the second value is ignored.
    expect_lines({
        {0x400301C56, {7, HIGH | 0x0A000001, 0xFFFFFFFF, 100}, "TP3152982,srv_l2_ipmcroute_create,info,trans_id,7,src_ip_addr,10.0.0.1,mcast_grp_addr,255.255.255.255,bd_id,100\n"},
        {0x5003023A7, {1, 2, 3, 0x0100000A, 0xC0A80001}, "TP3154855,srv_tep_create,unit,1,tunnel_id,0x2,ttl,3,DIP,10.0.0.1,SIP,1.0.168.192\n"},
        {0x500301828, {1, HIGH | 0xFE800000, 0, 0x02000000, 1}, "TP3151912,srv_ip6nh_parse,trans_id,1,NH6:ip fe80:0000:0000:0000:0200:0000:0000:0001,\n"},
        {0x600301778, {5, 0xFFFFFFFF, 0xFFFF0000, 2, 3, 1}, "TP3151736,srv_ip6rte_create,entry,trans_id,5,ipv6_mask,ffff:ffff:ffff:0000:0000:0002:0000:0003,is_pbts,1\n"},
        {0x400301FDD, {5, 0x40, HIGH | 0x3C2B1A00, 0xFFFF5E4D}, "TP3153885,reserve_id,5,intf,0x40,mac_addr,001a.2b3c.4d5e\n"},
    });
}

TEST(lines, oddities_are_kept) {
    // The stats_id joins the last two slots, the later one first and each with its bytes reversed:
    // 0x55667788 and 0x11223344 give 8877665544332211.
    expect_lines({
        {0x500300332, {1, 2, 3, 4, HIGH | 0x11223344, HIGH | 0x55667788}, "TP3146546,srm_dnx_intmem_field_cntr_clr,bcm_field_stats_set_failed,npu_id,1,stats_type 2offset,3,rc,4,stats_id,0x8877665544332211.\n"},
        {0x3010C4, {9}, "TP3150020,dnxsdk_tm_port_create,trans_id,0,VoQ,is,0,returning\n"},
        {0x600301179, {1, 2, 3, 4, 5, 6, 7}, "TP3150201,dnxsdk_tm_cos_scheduler_update_v2,trans_id,1,cir_mode,2,cir_weight,3 pp_port,4 voq,5,cos,6 llp,% \n"},
        {0x100301393, {5}, "TP3150739,\nError,5,bcm_field_qualify_ipType\n"},
        {0x1003004AD, {1}, "TP3146925,dnxsdk_process_cmd of \"s EPNI_OAM_PROCESS_MAP 0xc4042146000\" failed rv= <undefined>\n"},
    });
}

TEST(lines, parse_formats_have_no_prefix_and_no_line_feed) {
    // In the first line HIGH prints in full as an unsigned decimal, the low half of the next slot
    // prints as -1, and the low half of the last is errno 2. The mask 0xA in the second key has
    // bits 1 and 3 set, so slots 1 and 3 hold texts.
    expect_lines({
        {0x300420000, {HIGH, ~0ULL, HIGH | 2}, "alloc,12379813738285367296,rv,-1:No such file or directory"},
        {0xA0400420011, {1, text("one"), 2, text("two")}, "zfa_kovo_replay_eod,skipped,client,1:one,pool,2:two,ctx,null"},
        {0x500420025, {1, 2, 3, 4, 5}, "PTP Enable failure npu_id,1,pp_port_id,2,port,3,rv,4:<undefined>"},
        {0x2004200C8, {1, 2}, "hfa_npu_stats_action_vhm_init,platform_get_my_nodeid,failed,rc,1:ukod_strerror(0x2)"},
    });
}
// clang-format on

TEST(lines, from_c) {
    char buf[100];
    // The test must stop here if the decoder declines, because buf has no initial value to
    // compare.
    ASSERT_EQ(decode_from_c(buf, sizeof buf), DECODE_OK);
    EXPECT_STREQ(buf, "TP3153733,hfa_l3_intf_tx_stats_cre_upd,wrong_proto,7\n");
}

} // namespace
