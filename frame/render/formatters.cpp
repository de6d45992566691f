/*
 * Writes 32-bit words as pieces of IPv6, IPv4 and MAC addresses. Three templates do the IP work,
 * and each public function passes its own address as the template argument, which gives it a
 * separate instantiation and so a separate static buffer. One line can therefore hold several
 * addresses at once, but a second call to the same function overwrites its first text. The buffers
 * are shared between threads and have no lock.
 */
#include "frame/render/formatters.h"

#include <byteswap.h>
#include <cstdio>

namespace qlog {
namespace {

// Index 0 is the least significant byte: octet(0xC0A80001, 3) is 0xC0, or 192.
unsigned octet(uint32_t value, unsigned index) { return (value >> 8 * index) & 0xFF; }

// These three take their owner as a parameter only so that each owner gets a buffer of its own.
template <auto owner>
const char* ipv6_head(uint32_t value) {
    // The sample is the longest possible text, and sizeof counts its NUL: 9 characters and 10
    // bytes. The other buffers are sized in the same way.
    static char text[sizeof "ffff:ffff"];
    std::snprintf(text, sizeof text, "%04x:%04x", value >> 16, value & 0xFFFF);
    return text;
}

template <auto owner>
const char* ipv6_tail(uint32_t value) {
    static char text[sizeof ":ffff:ffff"];
    std::snprintf(text, sizeof text, ":%04x:%04x", value >> 16, value & 0xFFFF);
    return text;
}

template <auto owner>
const char* ipv4(uint32_t value) {
    static char text[sizeof "255.255.255.255"];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", octet(value, 3), octet(value, 2),
                  octet(value, 1), octet(value, 0));
    return text;
}

} // namespace

const char* fmt_ipv6_addr_head(uint32_t value) { return ipv6_head<fmt_ipv6_addr_head>(value); }
const char* fmt_ipv6_addr_tail_1(uint32_t value) { return ipv6_tail<fmt_ipv6_addr_tail_1>(value); }
const char* fmt_ipv6_addr_tail_2(uint32_t value) { return ipv6_tail<fmt_ipv6_addr_tail_2>(value); }
const char* fmt_ipv6_addr_tail_3(uint32_t value) { return ipv6_tail<fmt_ipv6_addr_tail_3>(value); }
const char* fmt_ipv6_mask_head(uint32_t value) { return ipv6_head<fmt_ipv6_mask_head>(value); }
const char* fmt_ipv6_mask_tail_1(uint32_t value) { return ipv6_tail<fmt_ipv6_mask_tail_1>(value); }
const char* fmt_ipv6_mask_tail_2(uint32_t value) { return ipv6_tail<fmt_ipv6_mask_tail_2>(value); }
const char* fmt_ipv6_mask_tail_3(uint32_t value) { return ipv6_tail<fmt_ipv6_mask_tail_3>(value); }
const char* fmt_ipv4_msb_1(uint32_t value) { return ipv4<fmt_ipv4_msb_1>(value); }
const char* fmt_ipv4_msb_2(uint32_t value) { return ipv4<fmt_ipv4_msb_2>(value); }
const char* fmt_ipv4_lsb_1(uint32_t value) { return ipv4<fmt_ipv4_lsb_1>(bswap_32(value)); }
const char* fmt_ipv4_lsb_2(uint32_t value) { return ipv4<fmt_ipv4_lsb_2>(bswap_32(value)); }

const char* fmt_mac_head(uint32_t value) {
    static char text[sizeof "ffff.ffff"];
    // The lowest byte is printed first: 0x3C2B1A00 yields 00, 1a, 2b, 3c.
    std::snprintf(text, sizeof text, "%02x%02x.%02x%02x", octet(value, 0), octet(value, 1),
                  octet(value, 2), octet(value, 3));
    return text;
}

const char* fmt_mac_tail(uint16_t value) {
    static char text[sizeof ".ffff"];
    std::snprintf(text, sizeof text, ".%02x%02x", octet(value, 0), octet(value, 1));
    return text;
}

} // namespace qlog
