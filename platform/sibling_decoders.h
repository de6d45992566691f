// The platform's other decoders. DECODE_OK means that one wrote the line; any other result, that
// the record is not its own.
#pragma once

#include "frame/trace_record.h"

extern "C" {
decode_fn bcmhfalib_qlog_parse_decode;
decode_fn bcmhfatablednxserver_qlog_parse_decode;
decode_fn dnxjericho_qlog_parse_decode;
decode_fn bcmhfasdkdnx_qlog_parse_decode;
}
