/*
 * Turns one line of text into a record by consuming it from the front: each helper that reads
 * takes the rest of the line by reference and leaves it just past what it used. parse_record takes
 * the key first, then a number or a quoted text per slot, and only then compares what it saw with
 * the key. A line that breaks a rule ends in a thrown bad_line, and by then the record may be
 * partly filled.
 */
#include "platform/stand_ins/record_text.h"

#include "frame/trace_key.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// With '#' among the ends, "5#note" is the number 5 and then a comment.
constexpr std::string_view FIELD_ENDS = " \t\r\n#";

// Moves rest to the next field; false if only blanks or a comment are left.
bool next_field(std::string_view& rest) {
    // The search gives npos when only blanks are left; min turns that into the size, as removing
    // more than the view holds is undefined.
    rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS), rest.size()));
    return !rest.empty() && rest.front() != '#';
}

uint64_t take_number(std::string_view& rest) {
    const std::string_view field = rest.substr(0, rest.find_first_of(FIELD_ENDS));
    rest.remove_prefix(field.size());

    const bool negative = field.starts_with('-');
    const bool hex = field.starts_with("0x") || field.starts_with("0X");
    const char* digits = field.data() + (hex ? 2 : 0) + (negative ? 1 : 0);
    uint64_t value = 0;
    // The parse of an unsigned value accepts no sign, so "--5" and "0x-5" are malformed. "-0x10"
    // is read as decimal, stops at the x and is refused too.
    const auto [end, error] = std::from_chars(digits, rest.data(), value, hex ? 16 : 10);
    if (error == std::errc::invalid_argument || end != rest.data())
        throw bad_line("malformed number: " + std::string(field));
    if (error == std::errc::result_out_of_range || (negative && value > uint64_t{1} << 63))
        throw bad_line("number does not fit in 64 bits: " + std::string(field));
    // Negating an unsigned value wraps, so "-1" becomes 0xFFFFFFFFFFFFFFFF, the bits of a signed
    // -1.
    return negative ? -value : value;
}

char unescape(char letter) {
    switch (letter) {
    case 'n': return '\n';
    case 't': return '\t';
    case '"':
    case '\\': return letter;
    default: throw bad_line(R"(unknown escape: only \" \\ \n and \t are known)");
    }
}

std::string take_text(std::string_view& rest) {
    std::string text;
    size_t at = 1;
    // A backslash that ends the line is copied as it is; the loop then runs out and the quote
    // counts as unclosed.
    for (; at < rest.size() && rest[at] != '"'; ++at)
        text += rest[at] == '\\' && at + 1 < rest.size() ? unescape(rest[++at]) : rest[at];
    if (at == rest.size())
        throw bad_line("unclosed quote");
    rest.remove_prefix(at + 1);
    // Otherwise "a"5 would pass as two slots.
    if (!rest.empty() && FIELD_ENDS.find(rest.front()) == FIELD_ENDS.npos)
        throw bad_line("no blank after the closing quote");
    return text;
}

void check_slots(trace_key key, unsigned count, unsigned quoted) {
    if (count != qlog::arg_count(key))
        throw bad_line("the key's slot count is " + std::to_string(qlog::arg_count(key)) +
                       ", but the line has " + std::to_string(count));
    const unsigned mask = qlog::string_mask(key);
    // With one slot given, a mask of 2 leaves 1 after the shift and is refused. The loop below
    // visits only the slots given and would miss it.
    if (mask >> count != 0)
        throw bad_line("the key's string mask marks a slot beyond those given");
    for (unsigned slot = 0; slot < count; ++slot) {
        const bool is_text = (mask >> slot & 1) != 0;
        if (is_text != ((quoted >> slot & 1) != 0))
            throw bad_line("slot " + std::to_string(slot) + " must be " +
                           (is_text ? "quoted text" : "a number"));
    }
}

} // namespace

bool parse_record(std::string_view line, trace_record& record, slot_texts& texts) {
    if (!next_field(line))
        return false;
    // A text would end there without a word.
    if (line.find('\0') != line.npos)
        throw bad_line("the line holds a NUL byte");
    record.key = take_number(line);

    unsigned count = 0;
    unsigned quoted = 0;
    for (; next_field(line); ++count) {
        if (count == TRACE_MAX_ARGS)
            throw bad_line("more than seven slots");
        if (line.front() == '"') {
            texts[count] = take_text(line);
            // The address stays good only while the caller keeps texts in place: a short string
            // holds its characters inside itself, so copying or moving the array is not enough.
            record.args[count] = reinterpret_cast<uintptr_t>(texts[count].c_str());
            quoted |= 1U << count;
        } else {
            record.args[count] = take_number(line);
        }
    }
    check_slots(record.key, count, quoted);
    return true;
}
