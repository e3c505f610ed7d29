// Any bytes as an OFX statement.
#include <string>

#include "import_checks.h"
#include "interchange/ofx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    CheckImportReading(ReadOfx(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
