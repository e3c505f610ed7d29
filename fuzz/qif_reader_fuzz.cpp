// Any bytes as a QIF file, read with a date format the first byte chooses.
#include <string>

#include "import_checks.h"
#include "interchange/qif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size == 0) return 0;
    CheckImportReading(ReadQif(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), data[0] % 4));
    return 0;
}
