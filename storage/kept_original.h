#pragma once
// What became of a damaged file's original before the file was written again:
// a copy in CKdata\Backup, nothing at all on read-only media, or no copy (and
// then the file is left as it is).
#include <string>

struct KeptOriginal {
    enum Result { Kept, ReadOnlyMedia, NotKept };
    Result result = NotKept;
    std::string name;   // Kept: the copy's file name in CKdata\Backup
    std::string cause;  // NotKept: why, as a sentence
};
