// The public interface of libbcmhfa_qlog_decode.so, for C and C++.
//
// A record, little-endian:               Its key:
//
//   bytes  0-15  the trace facility's      bits  0-31  tp_id
//   bytes 16-23  key                       bits 32-39  arg_count: the slots filled, 0 to 7
//   bytes 24-31  the trace facility's      bits 40-47  string_mask: bit i set, slot i is a text
//   bytes 32-87  args: seven slots         bits 48-63  zero
//
// The caller decodes one record at a time, since address texts are made in static buffers. A slot
// that string_mask marks holds the address of a NUL-terminated text, or 0; the library cannot check
// that. There is no set-up or tear-down, and the record is never written.
#ifndef BCMHFA_QLOG_TRACE_RECORD_H
#define BCMHFA_QLOG_TRACE_RECORD_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { TRACE_MAX_ARGS = 7 };

typedef uint64_t trace_key;

typedef struct trace_record {
    unsigned char facility_head[16];
    trace_key key;
    unsigned char facility_gap[8];
    uint64_t args[TRACE_MAX_ARGS];
} trace_record;

// What a decoder returns. This library writes buf only when it returns DECODE_OK.
enum {
    // buf holds the line, cut to buflen - 1 bytes and NUL-terminated; nothing if buflen is 0.
    DECODE_OK = 0,
    // The key is unknown; or record is null, buflen is negative, or buf is null with buflen > 0.
    DECODE_NOT_MINE = -1,
    // bcmhfa_qlog_parse_decode only: the id is known, but not with this count or mask.
    DECODE_BAD_ARGS = -2
};

// The shape of every decoder. context is for the sibling decoders; this library never reads it.
typedef int32_t decode_fn(const trace_record* record, void* context, char* buf, int32_t buflen);

// The reader's entry: asks the platform's four sibling decoders and the two below in turn.
decode_fn zfa_vmr_qlog_decode;

// Trace points, ids from 0x300001. All 64 bits of the key must match.
decode_fn bcmhfa_qlog_decode;

// Parse-format records, ids from 0x420000. Key bits 36-39 and 48-63 are ignored.
decode_fn bcmhfa_qlog_parse_decode;

// The platform's variable: zero at load, and never read or written here.
extern int32_t pqe_gl_platform;

#ifdef __cplusplus
}

static_assert(offsetof(trace_record, key) == 16);
static_assert(offsetof(trace_record, args) == 32);
static_assert(sizeof(trace_record) == 88);
#endif

#endif
