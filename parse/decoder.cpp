// Decodes the parse-format family, whose key test is looser than a page's.
#include "frame/usable_call.h"
#include "parse/formats.h"

#include <cstdio>

using namespace qlog;

int32_t bcmhfa_qlog_parse_decode(const trace_record* record, void*, char* buf, int32_t buflen) {
    if (!usable_call(record, buf, buflen))
        return DECODE_NOT_MINE;
    const trace_key key = record->key;
    const packed_entry* entry = find_entry(parse_formats, tp_id(key));
    if (entry == nullptr)
        return DECODE_NOT_MINE;
    // Writers may rely on it: the count's high four bits and the spare bits are not compared.
    if (string_mask(key) != string_mask(entry->key) ||
        (arg_count(key) & 0xF) != arg_count(entry->key))
        return DECODE_BAD_ARGS;
    write_line(parse_formats, *entry, *record, std::snprintf, buf, buflen);
    return DECODE_OK;
}
