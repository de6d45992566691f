// The whole catalog, found from outside by trying keys.
#include "tests/doubles.h"

#include <gtest/gtest.h>

namespace {

// Every slot is a valid text address, and so also a valid number.
trace_record any_record(trace_key key) {
    slots values;
    values.fill(text("text"));
    return make_record(key, values);
}

// Length 0 needs no buffer, which keeps the many thousands of tries cheap.
int32_t result_for(decode_fn* decoder, trace_key key) {
    const trace_record record = any_record(key);
    return decoder(&record, nullptr, nullptr, 0);
}

// Tries each count from 0 to 7 with every mask that fits it, 255 keys for an id. A mask bit beyond
// the count is not tried. Counts above 7 are left out as well, so a parse format, which ignores
// the high count bits, is not found twice.
std::vector<trace_key> keys_that_decode(decode_fn* decoder, uint32_t id) {
    std::vector<trace_key> keys;
    for (uint64_t count = 0; count <= TRACE_MAX_ARGS; ++count)
        for (uint64_t mask = 0; mask < 1U << count; ++mask)
            if (const trace_key key = id | count << 32 | mask << 40; result_for(decoder, key) == 0)
                keys.push_back(key);
    return keys;
}

// The line, once each short buffer is seen to get a terminated prefix and nothing beyond it.
std::string checked_line(decode_fn* decoder, trace_key key) {
    const trace_record record = any_record(key);
    char whole[1024] = "";
    EXPECT_EQ(decoder(&record, nullptr, whole, sizeof whole), DECODE_OK);
    const std::string line = whole;
    // The sizes are no room at all, room for the NUL alone, half the line, one byte too few, and
    // an exact fit.
    for (const size_t size :
         {size_t{0}, size_t{1}, line.size() / 2, line.size(), line.size() + 1}) {
        // The tildes show a write past the given size. For a line of 10 bytes and a size of 5, the
        // buffer of 18 must hold 4 bytes of the line, a NUL and 13 tildes; for size 0 it must stay
        // all tildes.
        std::string buf(line.size() + 8, '~');
        std::string expected = buf;
        if (size > 0)
            expected.replace(0, size, line.substr(0, size - 1) + '\0');
        EXPECT_EQ(decoder(&record, nullptr, buf.data(), static_cast<int32_t>(size)), DECODE_OK);
        EXPECT_EQ(buf, expected);
    }
    return line;
}

// One key for each id from first on, up to the first id that has none.
std::vector<trace_key> all_keys(decode_fn* decoder, uint32_t first) {
    // The walk relies on ids without gaps. A hole in the middle would end it early, which the
    // callers notice by their lower bounds on the number of keys.
    std::vector<trace_key> keys;
    for (uint32_t id = first;; ++id) {
        const std::vector<trace_key> found = keys_that_decode(decoder, id);
        if (found.empty())
            return keys;
        EXPECT_EQ(found.size(), 1U) << std::hex << id;
        keys.push_back(found[0]);
    }
}

// The counts are lower bounds, so that adding a row stays a change of one line.
TEST(catalog, each_trace_point_decodes_under_its_own_key_only) {
    const std::vector<trace_key> keys = all_keys(bcmhfa_qlog_decode, 0x300001);
    EXPECT_GE(keys.size(), 9444U);
    for (const trace_key key : keys) {
        const std::string line = checked_line(bcmhfa_qlog_decode, key);
        ASSERT_TRUE(line.starts_with("TP" + std::to_string(key & 0xFFFFFFFF) + ",")) << line;
        ASSERT_TRUE(line.ends_with('\n')) << line;
        // Only the bits above the id are flipped, since another id may well be a row of its own. A
        // flipped mask bit is harmless to try, because each slot holds the address of a real text.
        for (int bit = 32; bit < 64; ++bit)
            ASSERT_EQ(result_for(bcmhfa_qlog_decode, key ^ 1ULL << bit), DECODE_NOT_MINE) << line;
    }
}

TEST(catalog, each_parse_format_checks_its_mask_and_the_low_bits_of_its_count) {
    const std::vector<trace_key> keys = all_keys(bcmhfa_qlog_parse_decode, 0x420000);
    EXPECT_GE(keys.size(), 201U);
    for (const trace_key key : keys) {
        const std::string line = checked_line(bcmhfa_qlog_parse_decode, key);
        for (int bit = 32; bit < 64; ++bit) {
            // Flipping bit 36 turns a count of 1 into 17, whose low four bits are still 1, so the
            // record decodes as before. A change in bits 32-35 or in the mask must be refused.
            const bool compared = bit < 36 || (bit >= 40 && bit < 48);
            ASSERT_EQ(result_for(bcmhfa_qlog_parse_decode, key ^ 1ULL << bit),
                      compared ? DECODE_BAD_ARGS : DECODE_OK)
                << line << ", bit " << bit;
        }
    }
    // The ids are consecutive, so base plus size is the first id past the last format.
    EXPECT_EQ(decode(bcmhfa_qlog_parse_decode, 0x420000 + keys.size()), "result -1");
}

TEST(catalog, the_ids_on_both_sides_of_each_page_seam_keep_their_keys) {
    // After the first id, the keys come in pairs, the last id of a page and the first of the next:
    // 0x3003E8 is 0x300001 + 999 and ends page 0. Written out as literals, they also catch a row
    // that moved or changed its key, which the searching tests would accept.
    for (const trace_key key : std::initializer_list<trace_key>{
             0x200300001, 0x5003003E8, 0x2003003E9, 0x2003007D0, 0x1003007D1,
             0x200300BB8, 0x200300BB9, 0x200300FA0, 0x200300FA1, 0x500301388,
             0x400301389, 0x500301770, 0x500301771, 0x500301B58, 0x400301B59,
             0x600301F40, 0x600301F41, 0x600302328, 0x300302329, 0x2003024E4})
        EXPECT_EQ(result_for(bcmhfa_qlog_decode, key), DECODE_OK) << std::hex << key;
}

TEST(catalog, foreign_ids_are_not_mine) {
    // These are the neighbours of the range: 0x300000 lies just below it, and 0x302711 is 0x300001
    // + 10 * 1000, the first id past ten full pages. 0x420000 belongs to the parse formats.
    for (const uint32_t id : {0U, 0x300000U, 0x302711U, 0x41FFFFU, 0x420000U, 0xFFFFFFFFU})
        EXPECT_TRUE(keys_that_decode(bcmhfa_qlog_decode, id).empty()) << std::hex << id;
    // Here 0x200300001 is a good trace point key, which the parse decoder must still decline.
    for (const trace_key key : {0x0UL, 0x41FFFFUL, 0x200300001UL, 0xFFFFFFFFUL})
        EXPECT_EQ(decode(bcmhfa_qlog_parse_decode, key), "result -1") << std::hex << key;
}

} // namespace
