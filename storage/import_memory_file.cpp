#include "storage/import_memory_file.h"

ImportMemoryRead ImportMemoryFromFileRows(const AdditionRows& rows) {
    ImportMemoryRead read;
    size_t badRow = 0;
    read.ok = ImportMemoryFromRows(rows, read.memory, read.problem, badRow);
    if (!read.ok) {
        // The header line comes before the first row.
        read.problem = "line " + std::to_string(badRow + 2) + ": " + read.problem;
        // Anything filled in before the failure is dropped.
        read.memory = ImportMemory();
    }
    return read;
}

LastImportedStatement LastImportedStatementOf(const AdditionRows& rows) {
    ImportMemoryRead read = ImportMemoryFromFileRows(rows);
    return read.ok ? read.memory.last : LastImportedStatement();
}
