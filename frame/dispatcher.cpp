// Routes a trace point to the page that holds its id.
#include "frame/trace_key.h"
#include "frame/usable_call.h"
#include "pages/pages.h"

#include <iterator>

using namespace qlog;

constexpr decode_fn* page_decoders[] = {
    decode_page_0, decode_page_1, decode_page_2, decode_page_3, decode_page_4,
    decode_page_5, decode_page_6, decode_page_7, decode_page_8, decode_page_9,
};
static_assert(std::size(page_decoders) == TP_PAGE_COUNT);

int32_t bcmhfa_qlog_decode(const trace_record* record, void* context, char* buf, int32_t buflen) {
    if (!usable_call(record, buf, buflen))
        return DECODE_NOT_MINE;
    // An id below the base wraps round to a page far beyond the last.
    const uint32_t page = (tp_id(record->key) - TP_ID_BASE) / TP_PAGE_IDS;
    if (page >= TP_PAGE_COUNT)
        return DECODE_NOT_MINE;
    return page_decoders[page](record, context, buf, buflen);
}
