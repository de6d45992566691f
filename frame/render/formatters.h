// Addresses as text. Each formatter returns a static buffer of its own, good until its next call:
// hence the numbered twins, and the rule that a row uses a formatter at most once.
#pragma once

#include <cstdint>

namespace qlog {

// An IPv6 address or mask is four words, most significant first, and is never shortened.
// Head: 0x20010DB8 is "2001:0db8". Tail: 1 is ":0000:0001".
const char* fmt_ipv6_addr_head(uint32_t value);
const char* fmt_ipv6_addr_tail_1(uint32_t value);
const char* fmt_ipv6_addr_tail_2(uint32_t value);
const char* fmt_ipv6_addr_tail_3(uint32_t value);
const char* fmt_ipv6_mask_head(uint32_t value);
const char* fmt_ipv6_mask_tail_1(uint32_t value);
const char* fmt_ipv6_mask_tail_2(uint32_t value);
const char* fmt_ipv6_mask_tail_3(uint32_t value);

// 0xC0A80001 is "192.168.0.1" most significant byte first, and "1.0.168.192" least first.
const char* fmt_ipv4_msb_1(uint32_t value);
const char* fmt_ipv4_msb_2(uint32_t value);
const char* fmt_ipv4_lsb_1(uint32_t value);
const char* fmt_ipv4_lsb_2(uint32_t value);

// A MAC address is two words: 0x3C2B1A00 is "001a.2b3c", and 0x5E4D is ".4d5e".
const char* fmt_mac_head(uint32_t value);
const char* fmt_mac_tail(uint16_t value);

} // namespace qlog
