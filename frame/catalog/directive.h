// The printf directives that a message may use:
//
//   %  flags [#0 ]*  width to 999  then s, c, p, or one of d i u x X after an optional l, ll, L, z
//
// That leaves out what writes memory, takes a second argument or reads a wide string (%n, '*',
// %ls), as well as precisions and "%%". A "% \n" that ends the message is stray: glibc prints it.
#pragma once

namespace qlog {

enum class directive_kind { unknown, number_32, number_64, text, stray };

// Moves rest past its first character if that is one of the letters.
constexpr bool take(const char*& rest, const char* letters) {
    for (; *letters != '\0'; ++letters) {
        if (*rest == *letters) {
            ++rest;
            return true;
        }
    }
    return false;
}

// Moves rest, which follows a '%', past the directive.
constexpr directive_kind take_directive(const char*& rest) {
    using enum directive_kind;
    if (rest[0] == ' ' && rest[1] == '\n' && rest[2] == '\0')
        return stray;
    while (take(rest, "#0 "))
        continue;
    for (int digits = 0; digits < 3 && *rest >= '0' && *rest <= '9'; ++digits)
        ++rest;
    if (take(rest, "diuxXc"))
        return number_32;
    if (take(rest, "s"))
        return text;
    if (take(rest, "p"))
        return number_64;
    if (take(rest, "l"))
        take(rest, "l");
    else
        take(rest, "Lz");
    return take(rest, "diuxX") ? number_64 : unknown;
}

} // namespace qlog
