#pragma once
// Reads back an in-memory dialog template (DLGTEMPLATE without a font block).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct ReadControl {
    size_t offset;  // from the start of the block
    uint32_t style;
    uint32_t exStyle;
    int x, y, width, height;
    int id;
    bool classIsOrdinal;
    std::string className;
    std::string text;
    int creationDataSize;
};

struct ReadTemplate {
    uint32_t style;
    uint32_t exStyle;
    int count;
    int x, y, width, height;
    std::string menu, className, title;
    std::vector<ReadControl> controls;
    size_t end;  // offset just past the last control
};

ReadTemplate ReadDialogTemplate(const BYTE* block);
