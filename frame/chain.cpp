// The entry that the trace reader calls: the first decoder to claim a record writes its line.
#include "frame/trace_record.h"
#include "platform/sibling_decoders.h"

int32_t pqe_gl_platform = 0;

int32_t zfa_vmr_qlog_decode(const trace_record* record, void* context, char* buf, int32_t buflen) {
    const auto claims = [&](decode_fn* decoder) {
        return decoder(record, context, buf, buflen) == DECODE_OK;
    };
    if (claims(bcmhfalib_qlog_parse_decode) || claims(bcmhfatablednxserver_qlog_parse_decode) ||
        claims(bcmhfa_qlog_parse_decode) || claims(dnxjericho_qlog_parse_decode) ||
        claims(bcmhfasdkdnx_qlog_parse_decode))
        return DECODE_OK;
    return bcmhfa_qlog_decode(record, context, buf, buflen);
}
