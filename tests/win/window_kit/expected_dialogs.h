#pragma once
// The dialogs as the program must show them, written out by hand so the
// tests do not read the program's own table.
#include <cstdint>
#include <string>
#include <vector>

struct ExpectedControl {
    int id;
    std::string className;  // compared without regard to case
    uint32_t style;         // before WS_CHILD
    std::string text;
    int x, y, width, height;
};

struct ExpectedDialog {
    std::string title;
    uint32_t style;
    int width, height;
    std::vector<ExpectedControl> controls;
};

// Index 0..22.
const std::vector<ExpectedDialog>& ExpectedDialogs();
