/*
 * Walks a dialog template in memory from front to back and copies it into a ReadTemplate. A Cursor
 * holds the start of the block and a byte offset that each read moves on, so the fields must be
 * read in the order they are stored. The block has to be a whole template, since its own counts
 * and terminators alone end the walk.
 */
#include "win/window_kit/template_reader.h"

#include <cstring>

namespace {
struct Cursor {
    const BYTE* base;
    size_t at = 0;
    WORD Word() {
        WORD v;
        std::memcpy(&v, base + at, 2);
        at += 2;
        return v;
    }
    DWORD Dword() {
        DWORD v;
        std::memcpy(&v, base + at, 4);
        at += 4;
        return v;
    }
    // Only ASCII is used in the tables, so each UTF-16 unit maps to a char.
    std::string String() {
        std::string s;
        for (WORD w = Word(); w != 0; w = Word()) s.push_back(w < 128 ? static_cast<char>(w) : '?');
        return s;
    }
};
}  // namespace

ReadTemplate ReadDialogTemplate(const BYTE* block) {
    Cursor c{block};
    ReadTemplate t{};
    t.style = c.Dword();
    t.exStyle = c.Dword();
    t.count = c.Word();
    t.x = static_cast<short>(c.Word());
    t.y = static_cast<short>(c.Word());
    t.width = static_cast<short>(c.Word());
    t.height = static_cast<short>(c.Word());
    t.menu = c.String();
    t.className = c.String();
    t.title = c.String();
    for (int i = 0; i < t.count; ++i) {
        // Each control starts on a 4-byte boundary counted from the block's start: offset 45
        // becomes 48, and 48 stays.
        c.at = (c.at + 3) & ~size_t{3};
        ReadControl r{};
        r.offset = c.at;
        r.style = c.Dword();
        r.exStyle = c.Dword();
        r.x = static_cast<short>(c.Word());
        r.y = static_cast<short>(c.Word());
        r.width = static_cast<short>(c.Word());
        r.height = static_cast<short>(c.Word());
        r.id = c.Word();
        WORD first;
        std::memcpy(&first, block + c.at, 2);
        // Peeked at without moving the cursor, because any other value is already the first
        // character of a class name.
        if (first == 0xFFFF) {
            r.classIsOrdinal = true;
            c.Word();
            r.className = std::to_string(c.Word());
        } else {
            r.className = c.String();
        }
        r.text = c.String();
        r.creationDataSize = c.Word();
        t.controls.push_back(r);
    }
    t.end = c.at;
    return t;
}
