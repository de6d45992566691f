#pragma once

#include <cstdint>

// What every stand-in text function returns. The tests and the benchmark link their own.
const char* code_text(const char* function, uint64_t code);
