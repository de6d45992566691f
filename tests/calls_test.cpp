// What the library calls and touches, in what order and with what.
#include "tests/doubles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

using names = std::vector<std::string>;

// One slot, no texts, id 0x301F45, which is the 3153733 that the printed line starts with.
constexpr trace_key TRACE_POINT = 0x100301F45;
constexpr trace_key PARSE_FORMAT = 0x100420016;

struct calls : testing::Test {
    // The doubles record into one global, so each test starts by clearing what the last one left
    // there.
    calls() { platform = {}; }
};

// Any result but 0 passes the record on, whether positive or negative, and is then forgotten: the
// 5 from the last sibling ends as -1, and so does the -2 that the parse decoder gives for a wrong
// count. A parse format is answered after two siblings, before the other two are asked; a trace
// point only after all four.
TEST_F(calls, the_chain_stops_at_the_first_decoder_to_return_0) {
    const names all = {"lib", "table", "chip", "sdk"};
    const char* own_line = "TP3153733,hfa_l3_intf_tx_stats_cre_upd,wrong_proto,0\n";
    const struct {
        trace_key key;
        std::map<std::string, int32_t> results;
        names asked;
        const char* outcome;
    } cases[] = {
        {TRACE_POINT, {}, all, own_line},
        {TRACE_POINT, {{"lib", 1}, {"table", -2}, {"chip", 7}, {"sdk", -9}}, all, own_line},
        {TRACE_POINT, {{"lib", 0}}, {"lib"}, "untouched"},
        {TRACE_POINT, {{"chip", 0}}, {"lib", "table", "chip"}, "untouched"},
        {TRACE_POINT, {{"sdk", 0}}, all, "untouched"},
        {PARSE_FORMAT, {{"table", 0}}, {"lib", "table"}, "untouched"},
        {PARSE_FORMAT, {}, {"lib", "table"}, "bcmhfa_global_obj_create,update failed, rc,0x0"},
        {0x200420016, {}, all, "result -1"},
        {0x500000, {{"sdk", 5}}, all, "result -1"},
    };
    // "untouched" means that a sibling claimed the record and that nothing was written to the
    // buffer after it.
    for (const auto& each : cases) {
        platform = {};
        platform.sibling_results = each.results;
        EXPECT_EQ(decode(zfa_vmr_qlog_decode, each.key), each.outcome);
        EXPECT_EQ(platform.sibling_calls, each.asked) << each.outcome;
    }
}

// The chain does not check its arguments itself: a null record with a negative length still
// reaches all four siblings, and only this library's own decoders decline it.
TEST_F(calls, the_chain_hands_on_its_arguments_unchanged_even_bad_ones) {
    const trace_record record = make_record(TRACE_POINT);
    char buf[77];
    int context = 0;
    for (const decoder_args& args :
         {decoder_args{&record, &context, buf, 77}, decoder_args{nullptr, &context, nullptr, -5}}) {
        platform = {};
        std::apply(zfa_vmr_qlog_decode, args);
        EXPECT_EQ(platform.sibling_args, std::vector(4, args));
    }
}

TEST_F(calls, texts_are_fetched_from_the_highest_slot_down_at_each_functions_width) {
    // Slot i holds 0x100000110 + i, so the last digit of a recorded call names the slot and the
    // leading 1 shows whether the high half came through. From slot 0, a 32-bit function gets
    // 0x110, a 64-bit one 0x100000110 and an 8-bit one 0x10.
    const slots values = {0x100000110, 0x100000111, 0x100000112, 0x100000113,
                          0x100000114, 0x100000115, 0x100000116};
    // Each list is in the order of the calls: the first key fetches for slot 6, then 2, then 0.
    const std::pair<trace_key, names> cases[] = {
        {0x7003013E4,
         {"ukod_strerror(0x116)", "hfa_mcast_rsv_str(0x112)", "hfa_glif_rsv_str(0x110)"}},
        {0x70030182A,
         {"get_hw_action_str(0x114)", "get_hw_action_str(0x112)", "get_group_pattern_str(0x111)"}},
        {0x1003012AC, {"ukod_strerror(0x110)"}},
        {0x3003006A8, {"ukod_strerror(0x112)", "dnx_fg_group_str(0x110)"}},
        {0x3003013DD, {"bcmhfa_trap_str(0x111)"}},
        {0x60030007F, {"dnx_j2_pmf_user_action_str(0x111)"}},
        {0x500301F30, {"dnx_stats_str(0x114)", "dnx_stats_str(0x113)"}},
        {0x700301FF1, {"get_group_path_transport_encap_str(0x115)"}},
        {0x700301BB2, {"hfa_l2_intf_type_str(0x116)"}},
        {0x600301B1C, {"hfa_l2bridgeport_op_str(0x112)"}},
        {0x600301BE8, {"hfa_l2intf_op_str(0x111)"}},
        {0x700301CF4, {"hfa_l2port_op_str(0x116)"}},
        {0x400300393, {"srm_hfa_stats_type_str(0x113)"}},
        {0x30030184B, {"zfa_tbl_proto_str(0x112)"}},
        {0x4003022BF, {"ukod_strerror(0x113)", "hfa_redirectvrf_client_str(0x100000110)"}},
        {0x20030002F, {"dnx_pmf_dq_str(0x100000110)"}},
        {0x10030003B, {"dnx_pmf_stage_str(0x100000110)"}},
        {0x10030003C, {"dnx_pmf_fg_str(0x100000110)"}},
        {0x100420014, {"mebo_notif_str(0x100000110)"}},
        {0x700302347, {"zfa_table_operation_str(0x10)"}},
        {0x6003013E4, {}}, // the first key, with another count
    };
    for (const auto& [key, expected] : cases) {
        platform = {};
        decode(zfa_vmr_qlog_decode, key, values);
        EXPECT_EQ(platform.text_calls, expected) << std::hex << key;
    }
}

// The format takes one slot and the key says two. The decoder is called directly, because the
// chain would turn its -2 into -1.
TEST_F(calls, a_parse_format_with_the_wrong_count_calls_and_writes_nothing) {
    EXPECT_EQ(decode(bcmhfa_qlog_parse_decode, 0x200420014), "result -2");
    EXPECT_EQ(platform.text_calls, names{});
}

TEST_F(calls, arguments_that_would_crash_are_declined) {
    const std::pair<decode_fn*, trace_key> cases[] = {{bcmhfa_qlog_decode, TRACE_POINT},
                                                      {bcmhfa_qlog_parse_decode, PARSE_FORMAT}};
    for (const auto& [decoder, key] : cases) {
        const trace_record record = make_record(key);
        char buf[100] = "untouched";
        EXPECT_EQ(decoder(nullptr, nullptr, buf, sizeof buf), DECODE_NOT_MINE);
        EXPECT_EQ(decoder(&record, nullptr, buf, -1), DECODE_NOT_MINE);
        EXPECT_EQ(decoder(&record, nullptr, buf, INT32_MIN), DECODE_NOT_MINE);
        EXPECT_EQ(decoder(&record, nullptr, nullptr, 1), DECODE_NOT_MINE);
        // A null buffer is fine at length 0. This asks whether a key is known without printing
        // anything.
        EXPECT_EQ(decoder(&record, nullptr, nullptr, 0), DECODE_OK);
        EXPECT_STREQ(buf, "untouched");
    }
}

// The record is laid so that its last shown slot ends where an inaccessible page begins. Reading
// even one byte further kills the test program, which is how a failure shows here.
TEST_F(calls, slots_that_a_line_does_not_show_are_not_read) {
    const auto page = static_cast<size_t>(getpagesize());
    void* memory = mmap(nullptr, 2 * page, PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    char* fence = static_cast<char*>(memory) + page;
    ASSERT_EQ(mprotect(fence, page, PROT_NONE), 0);

    // The fence follows the last slot shown. Beyond it: unused, undefined and no_argument slots.
    const std::pair<trace_key, size_t> cases[] = {
        {TRACE_POINT, 1}, {0x200300BB9, 1}, {0x3010C4, 0}};
    for (const auto& [key, slots_shown] : cases) {
        const trace_record whole = make_record(key);
        // The second key counts two slots but shows one: 32 + 8 = 40 bytes are copied, and slot 1
        // would lie behind the fence. The third shows none, so its record ends after the 32 bytes
        // before args.
        const size_t size = offsetof(trace_record, args) + 8 * slots_shown;
        // The pointer is to a record of which only the first size bytes exist, so nothing here may
        // copy or compare the whole struct.
        const auto* record = static_cast<trace_record*>(std::memcpy(fence - size, &whole, size));
        char buf[200];
        EXPECT_EQ(bcmhfa_qlog_decode(record, nullptr, buf, sizeof buf), DECODE_OK);
    }
    munmap(memory, 2 * page);
}

TEST_F(calls, the_platform_variable_starts_at_0_and_is_left_alone) {
    EXPECT_EQ(pqe_gl_platform, 0);
    pqe_gl_platform = 7;
    decode(zfa_vmr_qlog_decode, TRACE_POINT);
    // The exchange also puts the 0 back, so the first check still holds if the test is repeated in
    // the same process.
    EXPECT_EQ(std::exchange(pqe_gl_platform, 0), 7);
}

} // namespace
