#include "frame/catalog/catalog.h"

#include "frame/render/name_tables.h"

#include <span>

namespace qlog {

void write_line(const catalog& from, const packed_entry& entry, const trace_record& record,
                output_fn* output, char* buf, int32_t buflen) {
    const char* message = from.messages + entry.message;
    __builtin_prefetch(message);

    // A word starts as its slot or as "<undefined>", picked by index because a branch would often
    // be mispredicted. Only the slots that need converting are then visited.
    const uint64_t undefined = as_word(UNDEFINED_ARG_TEXT);
    uint64_t words[TRACE_MAX_ARGS];
    for (unsigned slot = 0; slot < TRACE_MAX_ARGS; ++slot) {
        const uint64_t* sources[] = {&undefined, &record.args[slot]};
        words[slot] = *sources[entry.copied_slots >> slot & 1];
    }
    for (const arg_rendering& rendering :
         std::span(from.renderings + entry.first_rendering, entry.rendering_count))
        words[rendering.slot] = convert(rendering, record);

    // One call serves every message: arguments beyond its directives are ignored.
    static_assert(TRACE_MAX_ARGS == 7);
    output(buf, static_cast<size_t>(buflen), message, words[0], words[1], words[2], words[3],
           words[4], words[5], words[6]);
}

int32_t decode_page(const catalog& page, const trace_record& record, char* buf, int32_t buflen) {
    const packed_entry* entry = find_entry(page, tp_id(record.key));
    if (entry == nullptr || entry->key != record.key)
        return DECODE_NOT_MINE;
    write_line(page, *entry, record, act_vsnprint, buf, buflen);
    return DECODE_OK;
}

} // namespace qlog
