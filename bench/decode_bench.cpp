// Times one record through the shared library, against the floor: a bare snprintf of the same
// message and values, with every text already made. Both walk all kinds in one shuffled order.
#include "pages/pages.h"
#include "parse/formats.h"
#include "platform/stand_ins/code_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <vector>

using namespace qlog;

// Gives the same text for any arguments, so a caller's time holds no more than the call itself.
const char* code_text(const char*, uint64_t) { return "a constant text"; }

namespace {

// One line with its conversions already done: the message, and the seven words that the output
// function would be given. A word that stands for text is an address, so that text must live as
// long as the benchmarks run.
struct ready_line {
    const char* message;
    uint64_t words[TRACE_MAX_ARGS];
};

std::vector<trace_record> records;
std::vector<ready_line> ready_lines; // one for each record
// A deque because emplace_back leaves the existing strings where they are. A growing vector would
// move them, and the address of a short text, which lies inside its string object, would dangle.
std::deque<std::string> kept_texts;

using line_buffer = char[1024];

// All seven words are passed whatever the message shows, since printf ignores arguments beyond its
// directives. The buffer is a reference to an array, so sizeof gives 1024 and not the size of a
// pointer.
int print_ready(line_buffer& buf, const ready_line& line) {
    const uint64_t* words = line.words;
    return std::snprintf(buf, sizeof buf, line.message, words[0], words[1], words[2], words[3],
                         words[4], words[5], words[6]);
}

// An output function that keeps its arguments and prints nothing.
int keep_line(char*, size_t, const char* message, ...) {
    ready_line& line = ready_lines.emplace_back(ready_line{message, {}});
    va_list args;
    va_start(args, message);
    // Reads exactly the seven 64-bit words that write_line passes. Called with fewer, this would
    // be undefined.
    for (uint64_t& word : line.words)
        word = va_arg(args, uint64_t);
    va_end(args);
    return 0;
}

void add_record(const catalog& from, const packed_entry& entry, std::mt19937& random) {
    trace_record& record = records.emplace_back();
    record.key = entry.key;
    // Small values, as most ids and codes are: long numbers would only raise the floor.
    for (unsigned slot = 0; slot < arg_count(entry.key); ++slot)
        record.args[slot] =
            (string_mask(entry.key) >> slot & 1) != 0 ? as_word("a text") : random() % 128;

    // Runs the library's own conversion but captures the words instead of printing them. A null
    // buffer of length 0 will do, because keep_line touches neither.
    write_line(from, entry, record, keep_line, nullptr, 0);
    for (const arg_rendering& rendering :
         std::span(from.renderings + entry.first_rendering, entry.rendering_count)) {
        // The next record may overwrite these texts.
        uint64_t& word = ready_lines.back().words[rendering.slot];
        // Two records that use fmt_ipv4_msb_1 hold the same buffer address, and without a copy
        // both would show the later address. strerror may reuse its buffer too. A wide_bswap word
        // is a number, so it must not be read as text here.
        if (is_formatter(rendering.kind) || rendering.kind == rendering_kind::errno_text)
            word = as_word(kept_texts.emplace_back(std::bit_cast<const char*>(word)).c_str());
    }
}

void make_records() {
    std::vector<std::pair<const catalog*, uint32_t>> kinds;
    for (const catalog* from : {&page_0, &page_1, &page_2, &page_3, &page_4, &page_5, &page_6,
                                &page_7, &page_8, &page_9, &parse_formats})
        for (uint32_t index = 0; index < from->id_count; ++index)
            kinds.emplace_back(from, index);
    // The fixed seed repeats the same order and the same values on each run. The shuffle draws
    // from the generator first, so a change in the number of kinds alters the values as well.
    std::mt19937 random(1);
    std::shuffle(kinds.begin(), kinds.end(), random);
    for (const auto& [from, index] : kinds)
        add_record(*from, from->entries[index], random);
}

// The comparison means something only if both sides print the same bytes.
bool both_sides_agree() {
    for (size_t i = 0; i < records.size(); ++i) {
        line_buffer decoded;
        line_buffer printed;
        print_ready(printed, ready_lines[i]);
        // Checking the result first matters: if nothing was decoded, the buffer is still
        // uninitialised and strcmp must not read it. Both sides cut at 1024 bytes, so a difference
        // beyond that goes unseen.
        if (zfa_vmr_qlog_decode(&records[i], nullptr, decoded, sizeof decoded) != DECODE_OK ||
            std::strcmp(decoded, printed) != 0)
            return false;
    }
    return true;
}

void decode(benchmark::State& state) {
    line_buffer buf;
    // A batch counts as one iteration per record, so the reported time is for one line and not for
    // a pass over all of them.
    while (state.KeepRunningBatch(std::ssize(records)))
        for (const trace_record& record : records)
            benchmark::DoNotOptimize(zfa_vmr_qlog_decode(&record, nullptr, buf, sizeof buf));
}
BENCHMARK(decode);

void snprintf_floor(benchmark::State& state) {
    line_buffer buf;
    while (state.KeepRunningBatch(std::ssize(ready_lines)))
        for (const ready_line& line : ready_lines)
            benchmark::DoNotOptimize(print_ready(buf, line));
}
BENCHMARK(snprintf_floor);

// Times a single key with zeroed arguments. The result is not checked, so if a decoder came to
// claim this key, the figure would quietly become that of a printed line.
void unclaimed(benchmark::State& state) {
    line_buffer buf;
    trace_record record{};
    record.key = 0x500000;
    while (state.KeepRunning())
        benchmark::DoNotOptimize(zfa_vmr_qlog_decode(&record, nullptr, buf, sizeof buf));
}
BENCHMARK(unclaimed);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // Must come before the benchmarks run, as they walk the global vectors that this fills.
    make_records();
    if (!both_sides_agree()) {
        std::fputs("the library and the floor print different lines\n", stderr);
        return 1;
    }
    benchmark::AddCustomContext("record kinds", std::to_string(records.size()));
    benchmark::RunSpecifiedBenchmarks();
}
