#pragma once
// The template builder behind BuildDialogTemplate, with the dialog base units
// and the block size as arguments so both can be chosen by a caller.
#include <windows.h>

#include <cstddef>

constexpr size_t DialogTemplateBlockSize = 4096;

// Builds the in-memory template of a table dialog for base units bx x by into
// a zero-filled block of blockSize bytes.  Returns null (and logs why) when
// the index is outside the table, the item list is not filled, the block
// cannot be allocated or the template would not fit in it.
HGLOBAL BuildDialogTemplateWithUnits(int index, int bx, int by, size_t blockSize = DialogTemplateBlockSize);
