// The stand-in reader, over the real library and the stand-in platform.
#include "tests/shell.h"

namespace {

using reader = shell_test;
using namespace std::string_literals;

// The paths are quoted for the shell, and tests append arguments and redirections to this string.
const std::string READ = "'" READER "' '" LIBRARY "'";
const std::string GOOD_RECORD = "0x100301F45 7\n";
const std::string GOOD_LINE = "TP3153733,hfa_l3_intf_tx_stats_cre_upd,wrong_proto,7\n";

TEST_F(reader, reads_numbers_texts_and_comments) {
    // A leading zero does not mean octal, so 010 reads as 10, and a key may be decimal: 4299292694
    // is 0x100420016. That message has no line feed of its own, yet the output has one after it. A
    // # inside quotes is text, and the last record needs no line end.
    const outcome result = run(READ, "# a comment\n"
                                     "\n"
                                     " \t0x300301C1F\t-1 18446744073709551615 010 # why\r\n"
                                     "4299292694 -9223372036854775808\n"
                                     R"(0x10100301435 "a \"b\" # \\\t\n.")"
                                     "\n"
                                     "0x500302002 1 2 3 4 0x5");
    EXPECT_EQ(result.out,
              "TP3152927,npu_id -1 byte 18446744073709551615 pkt 10\n"
              "bcmhfa_global_obj_create,update failed, rc,0x8000000000000000\n"
              "TP3150901,dlopen libname: a \"b\" # \\\t\n.\n"
              "TP3153922,srv_lspnh_parse,trans_id,1,lsp_group_fec_id,0x2,lsp_fec_action,"
              "get_hw_action_str(3),imp_group_fec_id,0x4,imp_fec_action,get_hw_action_str(5),\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

TEST_F(reader, reports_a_bad_line_and_goes_on) {
    // The two numbers that do not fit lie just outside the range, at 2 to the 64th and one below
    // the least signed value. The s suffix on the NUL case keeps the bytes after the NUL, which a
    // plain literal would lose. In 0x20100301F45 the mask 2 marks slot 1, but the count of 1
    // allows only slot 0.
    const std::pair<std::string, std::string> cases[] = {
        {"0x100301F45 7z", "malformed number: 7z"},
        {"0x100301F45 0x", "malformed number: 0x"},
        {"0x100301F45 0x10000000000000000", "number does not fit in 64 bits: 0x10000000000000000"},
        {"0x100301F45 -9223372036854775809",
         "number does not fit in 64 bits: -9223372036854775809"},
        {R"(0x10100301435 "abc\")", "unclosed quote"},
        {R"(0x10100301435 "abc"1)", "no blank after the closing quote"},
        {R"(0x10100301435 "\q")", R"(unknown escape: only \" \\ \n and \t are known)"},
        {"0x10100301435 \"a\0b\""s, "the line holds a NUL byte"},
        {"0x100301F45", "the key's slot count is 1, but the line has 0"},
        {"0x800301F45 1 2 3 4 5 6 7 8", "more than seven slots"},
        {"0x10100301435 0x1234", "slot 0 must be quoted text"},
        {R"(0x100301F45 "7")", "slot 0 must be a number"},
        {"0x20100301F45 7", "the key's string mask marks a slot beyond those given"},
        {"0x200301F45 1 2", "no decoder knows the key 0x200301F45"},
    };
    for (const auto& [line, complaint] : cases) {
        const outcome result = run(READ + " input", GOOD_RECORD + line + "\n" + GOOD_RECORD);
        EXPECT_EQ(result.err, "input:2: " + complaint + "\n");
        EXPECT_EQ(result.out, GOOD_LINE + GOOD_LINE);
        EXPECT_EQ(result.status, 1) << line;
    }
}

TEST_F(reader, never_cuts_a_text_silently) {
    const std::string text(300'000, 'x');
    // EXPECT_TRUE with == keeps a failure from printing both long texts.
    EXPECT_TRUE(run(READ + " -", "0x10100301435 \"" + text + "\"\n").out ==
                "TP3150901,dlopen libname: " + text + "\n");

    // This decoder pads its message to the full buffer length, which leaves no room for the
    // terminating NUL, so a larger buffer never helps.
    const outcome result = run("'" READER "' '" ENDLESS_DECODER "'", GOOD_RECORD);
    EXPECT_EQ(result.err, "<stdin>:1: the message is too long to show whole\n");
    EXPECT_EQ(result.status, 1);
}

TEST_F(reader, reports_what_it_cannot_read_load_or_write) {
    // Only the start of each complaint is compared. The redirections inside a command override
    // those that run puts around it, and /dev/full fails each write for lack of space.
    const std::pair<std::string, std::string> cases[] = {
        {READ + " absent", "trace_reader: cannot read absent: No such file"},
        {READ + " .", "trace_reader: cannot read .: Is a directory"},
        {READ + " <.", "trace_reader: cannot read <stdin>: Is a directory"},
        {"'" READER "' ./absent.so", "trace_reader: cannot load the library: ./absent.so"},
        {"'" READER "' libm.so.6", "trace_reader: cannot load the library: "},
        {READ + " >/dev/full", "trace_reader: cannot write the output: No space left"},
        {READ + " one two", "usage: "},
    };
    for (const auto& [command, complaint] : cases) {
        const outcome result = run(command, GOOD_RECORD);
        EXPECT_TRUE(result.err.starts_with(complaint)) << result.err;
        EXPECT_NE(result.status, 0) << command;
    }
}

// The subshell echoes the reader's status because the pipeline's own status is that of true.
// Status 1 and the message show that the reader outlives the broken pipe; death by SIGPIPE would
// give 141.
TEST_F(reader, reports_a_closed_pipe) {
    // Far more than a pipe holds, so a write fails whenever the other end closes.
    const std::string record = "0x10100301435 \"" + std::string(2'000'000, 'x') + "\"\n";
    EXPECT_EQ(run("(" + READ + "; echo status $? >&2) | true", record).err,
              "trace_reader: cannot write the output: Broken pipe\nstatus 1\n");
}

TEST_F(reader, has_help) {
    const outcome result = run(READ + " --help");
    EXPECT_TRUE(result.out.starts_with("usage: "));
    EXPECT_EQ(result.status, 0);
}

} // namespace
