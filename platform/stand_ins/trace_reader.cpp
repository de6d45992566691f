// Stands in for the platform's trace reader: loads the library and hands it one record at a time.
#include "platform/stand_ins/record_text.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iostream>

namespace {

constexpr char USAGE[] = R"(usage: trace_reader LIBRARY [FILE]
   or: scripts/demo [FILE]   (builds and names LIBRARY; FILE defaults to a sample)

Decodes the records in FILE (standard input if it is - or left out) with LIBRARY.

One record per line: the key, then as many slots as the key counts. A number is
decimal, also negative, or 0x hexadecimal. A slot that the key's mask marks as text
is written in double quotes, with the escapes \" \\ \n and \t. Blank lines and
# comments are skipped.

  0x10100301435 "libx.so"   # id 0x301435, one slot, slot 0 is text

A bad line is reported as FILE:LINE and the rest is still decoded. The exit status
is 0 if every record was decoded and written, 2 for wrong usage, and 1 otherwise.
)";

// The room for a message and the platform's texts, beyond what the record's own line needs.
constexpr size_t MESSAGE_ROOM = 65536;

int fail(const std::string& what, const char* why) {
    std::fprintf(stderr, "trace_reader: %s: %s\n", what.c_str(), why);
    return 1;
}

// Flushes each time, so that a live stream shows its lines as they come.
bool print(std::string_view text) {
    if (std::cout << text << std::flush)
        return true;
    fail("cannot write the output", std::strerror(errno));
    return false;
}

// The message of the line's record, ending in a line feed; empty if the line holds no record.
std::string decode_line(decode_fn* decode, std::string_view line, std::string& buf) {
    trace_record record{};
    slot_texts texts;
    if (!parse_record(line, record, texts))
        return {};

    buf.resize(std::min<size_t>(line.size() + MESSAGE_ROOM, INT32_MAX));
    if (decode(&record, nullptr, buf.data(), static_cast<int32_t>(buf.size())) != DECODE_OK) {
        char what[64];
        std::snprintf(what, sizeof what, "no decoder knows the key 0x%" PRIX64, record.key);
        throw bad_line(what);
    }
    std::string message = buf.c_str();
    // A decoder does not say when it cuts a message; a full buffer is the only sign.
    if (message.size() + 1 >= buf.size())
        throw bad_line("the message is too long to show whole");
    if (!message.ends_with('\n'))
        message += '\n';
    return message;
}

int decode_stream(decode_fn* decode, std::istream& input, const std::string& name) {
    int status = 0;
    std::string line;
    std::string buf;
    for (size_t number = 1; std::getline(input, line); ++number) {
        try {
            if (!print(decode_line(decode, line, buf)))
                return 1;
        } catch (const bad_line& fault) {
            std::fprintf(stderr, "%s:%zu: %s\n", name.c_str(), number, fault.what());
            status = 1;
        }
    }
    return input.bad() ? fail("cannot read " + name, std::strerror(errno)) : status;
}

} // namespace

int main(int argc, char** argv) {
    // These two turn a closed pipe and an unreadable standard input into errors that we can see.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);

    if (std::find(argv, argv + argc, std::string_view("--help")) != argv + argc)
        return print(USAGE) ? 0 : 1;
    if (argc < 2 || argc > 3) {
        std::fputs(USAGE, stderr);
        return 2;
    }

    void* library = dlopen(argv[1], RTLD_NOW);
    void* entry = library != nullptr ? dlsym(library, "zfa_vmr_qlog_decode") : nullptr;
    if (entry == nullptr)
        return fail("cannot load the library", dlerror());
    auto* decode = reinterpret_cast<decode_fn*>(entry);

    const std::string path = argc == 3 ? argv[2] : "-";
    if (path == "-")
        return decode_stream(decode, std::cin, "<stdin>");
    std::ifstream file(path);
    if (!file)
        return fail("cannot read " + path, std::strerror(errno));
    return decode_stream(decode, file, path);
}
