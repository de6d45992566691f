/*
 * Declares the catalog in which the parse-format decoder looks up ids.
 */
#pragma once

#include "frame/catalog/catalog.h"

namespace qlog {

extern const catalog parse_formats;

} // namespace qlog
