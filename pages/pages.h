// The trace points, in pages of TP_PAGE_IDS consecutive ids. Only the last page has room left.
#pragma once

#include "frame/catalog/catalog.h"

namespace qlog {

extern const catalog page_0, page_1, page_2, page_3, page_4, page_5, page_6, page_7, page_8, page_9;

// Each is decode_page() over its own catalog.
decode_fn decode_page_0, decode_page_1, decode_page_2, decode_page_3, decode_page_4, decode_page_5,
    decode_page_6, decode_page_7, decode_page_8, decode_page_9;

} // namespace qlog
