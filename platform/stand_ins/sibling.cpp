// Built once per sibling library, with SIBLING_DECODER set to its function. Claims no record.
#include "platform/sibling_decoders.h"

int32_t SIBLING_DECODER(const trace_record*, void*, char*, int32_t) { return DECODE_NOT_MINE; }
