// Any bytes as a file beside an account: refused or read whole; what was
// read, written again and re-read, gives the same rows.
#include <cstdlib>
#include <string>

#include "storage/addition_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    AdditionDecoded decoded = DecodeAdditionFile("imports", 3, bytes);
    if (!decoded.ok) {
        if (!decoded.rows.empty() || decoded.problem.empty()) std::abort();
        return 0;
    }
    std::string again = EncodeAdditionFile("imports", decoded.version, decoded.rows);
    if (again != bytes) std::abort();  // one encoding for each content
    AdditionDecoded reread = DecodeAdditionFile("imports", 3, again);
    if (!reread.ok || reread.rows != decoded.rows) std::abort();
    return 0;
}
