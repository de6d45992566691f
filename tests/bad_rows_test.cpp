// Hands rows to the real compiler and reads what it says.
#include "tests/shell.h"

namespace {

// Packing happens in a constant expression, so a bad row is a compile error and each case needs a
// compiler run of its own. The fixed row has the first id of page 9, 0x300001 + 9 * 1000 =
// 0x302329, which makes 0x30232A the id due next.
struct bad_rows : shell_test {
    // One good row, id 0x302329, and then this one.
    outcome compile(const std::string& row, const std::string& page = "9") const {
        // Checking the syntax alone still evaluates the constexpr page, and no object file is left
        // behind. The final dash makes the compiler read the program from its standard input.
        return run("'" COMPILER "' -std=c++20 -fsyntax-only -I'" SOURCE_DIR "' -x c++ -",
                   "#include \"frame/catalog/pack.h\"\n"
                   "using namespace qlog;\n"
                   "using enum rendering_kind;\n"
                   "constexpr trace_point_entry rows[] = {{0x302329, \"TP3154729,\"}, " +
                       row +
                       "};\n"
                       "constexpr catalog page = pack_page<rows, " +
                       page + ">();\n");
    }

    // Each row is compiled alone, so one complaint cannot hide another. The number looked for is
    // the id due in that place, 3154730, and it must appear even where the row itself says
    // 3154731.
    void expect_refused(const char* complaint, std::initializer_list<const char*> rows) const {
        for (const char* row : rows) {
            const outcome result = compile(row);
            EXPECT_NE(result.status, 0) << row;
            EXPECT_NE(result.err.find(complaint), std::string::npos) << row << '\n' << result.err;
            EXPECT_NE(result.err.find("3154730"), std::string::npos) << "the row is not named";
        }
    }
};

// The control for the refusals below: it shows that the surrounding program compiles. The key
// counts 4 slots and its mask of 2 marks slot 1 as text; slots 0 and 3 have no rendering listed
// and are printed as they are.
TEST_F(bad_rows, a_good_row_compiles) {
    const outcome result =
        compile(R"({0x2040030232A, "TP3154730,%#08llx %s %s %c", {{1, str_slot}, {2, mac_head}}})");
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(bad_rows, ids_and_prefixes) {
    expect_refused("an id is missing, repeated or out of order",
                   {R"({0x30232B, "TP3154731,"})", R"({0x302329, "TP3154729,"})"});
    expect_refused("must begin with TP, its decimal id and a comma",
                   {R"({0x30232A, "TP3154731,"})", R"({0x30232A, "TP3154730"})"});
    // The empty row leaves just the good one. A single row is enough for page 9, the last, but not
    // for page 8.
    EXPECT_NE(compile("", "8").err.find("every page but the last must be full"), std::string::npos);
}

TEST_F(bad_rows, keys) {
    // The third row agrees with itself, eight directives for a count of eight, but a record has
    // only seven slots.
    expect_refused("the argument count disagrees",
                   {R"({0x20030232A, "TP3154730,%d"})", R"({0x30232A, "TP3154730,%d"})",
                    R"({0x80030232A, "TP3154730,%d%d%d%d%d%d%d%d"})",
                    R"({0x10030232A, "TP3154730,%d%d", {{0, no_argument}}})"});
    // Both directions count: a text whose bit is clear, and a set bit whose slot is printed as a
    // number.
    expect_refused("the string mask disagrees",
                   {R"({0x10030232A, "TP3154730,%s", {{0, str_slot}}})",
                    R"({0x1010030232A, "TP3154730,%d"})"});
    expect_refused("bits 48-63", {R"({0x100000030232A, "TP3154730,"})"});
}

TEST_F(bad_rows, directives) {
    // In printf, %n writes to memory, %*d takes an extra argument that the key does not count, and
    // %ls expects wide characters. The long width does not fit an int.
    expect_refused("a directive is outside the vocabulary",
                   {R"({0x10030232A, "TP3154730,%n"})", R"({0x10030232A, "TP3154730,%*d"})",
                    R"({0x10030232A, "TP3154730,%.2d"})", R"({0x30232A, "TP3154730,%"})",
                    R"({0x10030232A, "TP3154730,%99999999999d"})",
                    R"({0x10030232A, "TP3154730,%ls", {{0, err_text}}})"});
}

TEST_F(bad_rows, renderings) {
    expect_refused("a %s has no text rendering", {R"({0x10030232A, "TP3154730,%s"})"});
    // A text cannot go to %d, nor the number 0 to %s. In the last row wide_bswap also needs the
    // slot after its own, and slot 6 is the last one.
    expect_refused("a rendering does not fit its directive",
                   {R"({0x10030232A, "TP3154730,%d", {{0, err_text}}})",
                    R"({0x30232A, "TP3154730,%s", {{0, no_argument}}})",
                    R"({0x70030232A, "TP3154730,%d%d%d%d%d%d%lx", {{6, wide_bswap}}})"});
    expect_refused("one formatter is used twice",
                   {R"({0x20030232A, "TP3154730,%s%s", {{0, ipv4_msb_1}, {1, ipv4_msb_1}}})"});
    expect_refused("once and in order",
                   {R"({0x10030232A, "TP3154730,%s", {{0, err_text}, {0, undefined}}})",
                    R"({0x10030232A, "TP3154730,%d", {{1, err_text}}})"});
    // Given a bare kind, the constructor leaves source at NO_SOURCE; passing a lookup sets the
    // kind and the source together.
    expect_refused("name the lookup::", {R"({0x10030232A, "TP3154730,%s", {{0, name_fn}}})"});
}

} // namespace
