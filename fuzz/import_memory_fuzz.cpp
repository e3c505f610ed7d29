// Any bytes as an "imports" file: refused, or read into what imports
// remember; what was read, written again and re-read, is the same.
#include <cstdlib>
#include <string>

#include "storage/import_memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    AdditionDecoded decoded = DecodeAdditionFile(ImportMemoryKind, ImportMemoryVersion, bytes);
    if (!decoded.ok) return 0;
    ImportMemoryRead read = ImportMemoryFromFileRows(decoded.rows);
    if (!read.ok) {
        if (read.problem.compare(0, 5, "line ") != 0) std::abort();
        return 0;
    }
    ImportMemoryRead again = ImportMemoryFromFileRows(ImportMemoryRows(read.memory));
    if (!again.ok || ImportMemoryRows(again.memory) != ImportMemoryRows(read.memory)) std::abort();
    return 0;
}
