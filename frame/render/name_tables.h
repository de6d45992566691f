// The names and fixed texts that the library holds itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qlog {

// Shown for a code beyond the end of client_type_names or abf_action_names, and for a choice of
// source that has no case.
constexpr char INVALID_NAME_TEXT[] = "<Invalid>";
// Stands for fragment code 0 as well as for codes past the last name.
constexpr char INVALID_FRAG_TEXT[] = "invalid fragment type";
// write_line puts this in each slot that is neither copied nor converted, so a "%s" there still
// has a text to read.
constexpr char UNDEFINED_ARG_TEXT[] = "<undefined>";

// Text in place, not a pointer to it, so that the tables need no relocation.
using name_text = char[20];

// The position is the code, so a name put in the middle would shift all those after it. A name may
// have at most 19 characters: with its NUL, a longer one does not fit name_text and fails to
// compile. Codes 35 and 36 share a name, so a printed line cannot tell them apart.
constexpr name_text client_type_names[] = {
    "hybrid_elk_acl",   // 0
    "hybrid_acl",       // 1
    "ipv4_acl",         // 2
    "ipv4_egress_acl",  // 3
    "ipv6_acl",         // 4
    "ipv6_egress_acl",  // 5
    "ipv4_qos",         // 6
    "ipv6_qos",         // 7
    "ipv4_vrex",        // 8
    "ipv6_vrex",        // 9
    "isis_vrex",        // 10
    "mpls_qos",         // 11
    "l2_qos",           // 12
    "peer_qos",         // 13
    "l2_acl",           // 14
    "l2_evpn",          // 15
    "l2_evpn_peer",     // 16
    "l2_ext_lif",       // 17
    "ip-tunnel",        // 18
    "lawful-intercept", // 19
    "dhcp",             // 20
    "ipv4_mc",          // 21
    "policer",          // 22
    "mpls",             // 23
    "itmh",             // 24
    "bfd",              // 25
    "ip-disable",       // 26
    "ip-broadcast",     // 27
    "VREX",             // 28
    "bdl_swoff",        // 29
    "edpl",             // 30
    "QOS_DE",           // 31
    "ipv4_pbr",         // 32
    "ipv6_pbr",         // 33
    "igmp_snoop",       // 34
    "L3_STAT",          // 35
    "L3_STAT",          // 36
    "mstag",            // 37
    "l2pt",             // 38
    "ipv6_mcast",       // 39
    "rx_l2",            // 40
    "egess_inlif_punt", // 41
    "qos-egress-pmf",   // 42
    "oam_sat",          // 43
    "exem",             // 44
    "ipv4",             // 45
    "ipv6",             // 46
    "qos-map-egr",      // 47
};

constexpr name_text abf_action_names[] = {"ABF_NONE", "ABF_NH", "ABF_VRF"};

// Code 0 has a name, but lines show INVALID_FRAG_TEXT for it.
constexpr name_text frag_type_names[] = {"INVALID_FRAGMENT", "DONT_FRAGMENT", "IS_FRAGMENT",
                                         "FIRST_FRAGMENT", "LAST_FRAGMENT"};

// The count comes from the array itself, so a table can grow without a change here. With 48 client
// types, code 47 gives "qos-map-egr" and 48 the fallback. The code is unsigned, so a negative
// number arrives as a huge one and also gets the fallback.
template <size_t count>
constexpr const char* name_in(const name_text (&names)[count], uint32_t code,
                              const char* fallback) {
    return code < count ? names[code] : fallback;
}

} // namespace qlog
