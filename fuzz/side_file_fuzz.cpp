// Any bytes as an account-info side file: read as far as it goes; what was
// read, written again and re-read, gives the same strings.
#include <cstdlib>

#include "storage/acct_info_codec.h"
#include "storage/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string strings[AcctInfoStringCount];
    bool complete = DecodeAcctInfoImage(data, size, strings);
    size_t total = 0;
    for (const std::string& s : strings) total += s.size();
    if (total > size) std::abort();  // nothing is made up beyond the input

    MemorySerializer out;
    SerializeAcctInfo(out, strings);
    std::string again[AcctInfoStringCount];
    if (!DecodeAcctInfoImage(out.Bytes().data(), out.Bytes().size(), again)) std::abort();
    for (int i = 0; i < AcctInfoStringCount; ++i)
        if (again[i] != strings[i]) std::abort();
    if (complete && out.Bytes().size() > size) std::abort();

    // The same bytes as a stream of typed values, in an order the bytes choose.
    MemoryDeSerializer in(data, size);
    try {
        for (size_t i = 0; i < size; ++i) {
            switch (data[i] % 4) {
            case 0: in.GetLong(); break;
            case 1: in.GetDouble(); break;
            case 2: in.GetString(); break;
            default: in.GetBool(); break;
            }
            if (in.Position() > size) std::abort();
        }
    } catch (const ExceptionBase&) {}
    return 0;
}
