// Our files and strings as libzip's data sources. For the zip reader and writer only.
#pragma once

#include <zip.h>

#include "base/error.h"
#include "io/zip.h"

namespace orvel {

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

ZipSource zip_source_reading(File file);
ZipSource zip_source_holding(std::string bytes);
// The file, already compressed. It is open only while libzip reads it; `expected_size` decides on the 64-bit format.
ZipSource zip_source_deflating(Path path, uint64_t expected_size);
// An archive that does not exist yet, and is written to `file`.
ZipSource zip_source_writing(File& file);

ZipHandle open_zip(ZipSource source, int flags);

Error zip_failure(zip_error_t* error);

}  // namespace orvel
