/*
 * Stands in for the platform in the decoder tests: calls to code_text and to the four sibling
 * decoders are logged in the global platform, and a sibling's answer is looked up there by its
 * short name. Answers must therefore be set before decoding, and nothing here clears them or the
 * logs between tests. decode ties it together by building a record, running one decoder on it and
 * turning the outcome into one string to compare.
 */
#include "tests/doubles.h"

#include "platform/sibling_decoders.h"
#include "platform/stand_ins/code_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>

platform_double platform;

const char* code_text(const char* function, uint64_t code) {
    // A set never moves its elements, so returned pointers stay valid while later calls add texts.
    static std::set<std::string> lasting_texts;
    std::ostringstream call;
    call << function << "(0x" << std::hex << code << ")";
    platform.text_calls.push_back(call.str());
    return lasting_texts.insert(call.str()).first->c_str();
}

static int32_t answer(const char* sibling, const decoder_args& args) {
    platform.sibling_calls.emplace_back(sibling);
    platform.sibling_args.push_back(args);
    const auto result = platform.sibling_results.find(sibling);
    return result == platform.sibling_results.end() ? DECODE_NOT_MINE : result->second;
}

int32_t bcmhfalib_qlog_parse_decode(const trace_record* r, void* c, char* buf, int32_t len) {
    return answer("lib", {r, c, buf, len});
}

int32_t bcmhfatablednxserver_qlog_parse_decode(const trace_record* r, void* c, char* buf,
                                               int32_t len) {
    return answer("table", {r, c, buf, len});
}

int32_t dnxjericho_qlog_parse_decode(const trace_record* r, void* c, char* buf, int32_t len) {
    return answer("chip", {r, c, buf, len});
}

int32_t bcmhfasdkdnx_qlog_parse_decode(const trace_record* r, void* c, char* buf, int32_t len) {
    return answer("sdk", {r, c, buf, len});
}

trace_record make_record(trace_key key, const slots& values) {
    trace_record record;
    // Bytes not set below keep 0xA5, so a decoder that reads them gets a fixed pattern rather than
    // chance zeros.
    std::memset(&record, 0xA5, sizeof record);
    record.key = key;
    std::memcpy(record.args, values.data(), sizeof record.args);
    return record;
}

uint64_t text(const char* address) { return reinterpret_cast<uintptr_t>(address); }

std::string decode(decode_fn* decoder, trace_key key, const slots& values) {
    const trace_record record = make_record(key, values);
    char buf[1024] = "untouched";
    const int32_t result = decoder(&record, nullptr, buf, sizeof buf);
    if (result == DECODE_OK)
        return buf;
    EXPECT_STREQ(buf, "untouched");
    return "result " + std::to_string(result);
}
