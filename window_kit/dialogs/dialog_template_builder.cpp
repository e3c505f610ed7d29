// Turns a dialog table entry into a DLGTEMPLATE / DLGITEMTEMPLATE block.
#include "window_kit/dialogs/dialog_template_builder.h"

#include "window_kit/dialogs/dialog_entries.h"
#include "storage/log.h"

namespace {

// Appends to the locked block and refuses to go past its end.
class TemplateWriter {
public:
    // Only borrows the block; the caller allocates, unlocks and frees it.
    TemplateWriter(BYTE* base, size_t size) : base_(base), size_(size) {}

    bool Failed() const { return failed_; }
    size_t Offset() const { return offset_; }

    void Word(WORD value) { Put(&value, sizeof value); }
    void Dword(DWORD value) { Put(&value, sizeof value); }

    // A zero-terminated UTF-16 string; a null pointer writes the empty string.
    void String(const wchar_t* text) {
        if (text) {
            for (; *text; ++text) Word(static_cast<WORD>(*text));
        }
        Word(0);
    }

    void AlignToDword() {
        // Rounds up to a multiple of 4: offset 30 becomes 32, and 32 stays 32.
        size_t aligned = (offset_ + 3) & ~static_cast<size_t>(3);
        if (aligned > size_) {
            failed_ = true;
            return;
        }
        offset_ = aligned;  // the block is zero-filled, so the padding is zero
    }

    // The control count sits in the header; it is patched in place.
    WORD* WordAt(size_t offset) { return reinterpret_cast<WORD*>(base_ + offset); }

private:
    void Put(const void* data, size_t length) {
        // The subtraction cannot wrap, because offset_ never passes size_. Failure is lasting:
        // once one write is refused, a shorter one that would still fit is refused too, so no gap
        // can form.
        if (failed_ || length > size_ - offset_) {
            failed_ = true;
            return;
        }
        CopyMemory(base_ + offset_, data, length);
        offset_ += length;
    }

    BYTE* base_;
    size_t size_;
    size_t offset_ = 0;
    bool failed_ = false;
};

// Converts a table value made for 8-pixel base units so its size in pixels stays about the same.
// With bx 10, a width of 136 becomes 108: 136 * 8 / 4 is 272 pixels, 108 * 10 / 4 is 270. The
// division is unsigned and rounds down, so bx must be positive.
WORD Horizontal(WORD value, int bx) { return static_cast<WORD>(static_cast<unsigned>(value) * 8u / bx); }
WORD Vertical(WORD value, int by) { return static_cast<WORD>(static_cast<unsigned>(value) * 16u / by); }

}  // namespace

// On success the caller owns the block and frees it with GlobalFree. Every failure is logged and
// returns null.
HGLOBAL BuildDialogTemplateWithUnits(int index, int bx, int by, size_t blockSize) {
    const DialogHeader* header = DialogHeaderAt(index);
    const DialogControlEntry* entry = DialogItemListAt(index);
    if (!header) {
        LogMessage("ERROR: BuildDialogTemplate: no table entry for dialog %i", index);
        return nullptr;
    }
    if (!entry) {
        LogMessage("ERROR: BuildDialogTemplate: item list not filled for dialog %i", index);
        return nullptr;
    }
    // GetDialogBaseUnits never gives 0; still never divide by it.
    if (bx <= 0) bx = 8;
    if (by <= 0) by = 16;

    HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, blockSize);
    if (!block) {
        LogMessage("ERROR: BuildDialogTemplate: GlobalAlloc failed for dialog %i, error %lu", index,
                   GetLastError());
        return nullptr;
    }
    auto* base = static_cast<BYTE*>(GlobalLock(block));
    TemplateWriter out(base, blockSize);

    out.Dword(header->style);
    out.Dword(0);  // extended style
    // Remembered because the number of controls is known only after the loop.
    const size_t countOffset = out.Offset();
    out.Word(0);  // control count, incremented per control
    out.Word(header->x);
    out.Word(header->y);
    out.Word(Horizontal(header->width, bx));
    out.Word(Vertical(header->height, by));
    out.String(header->menu);
    out.String(header->className);
    out.String(header->title);
    if (header->style & DS_SETFONT) {
        out.Word(header->pointSize);
        out.String(header->faceName);
    }

    for (; entry->className && !out.Failed(); ++entry) {
        // Windows expects each item to start on a 4-byte boundary, and the strings before it can
        // end off one.
        out.AlignToDword();
        out.Dword(entry->style | WS_CHILD);
        out.Dword(0);  // extended style
        out.Word(Horizontal(entry->x, bx));
        out.Word(Vertical(entry->y, by));
        out.Word(Horizontal(entry->width, bx));
        out.Word(Vertical(entry->height, by));
        out.Word(entry->id);
        out.String(entry->className);
        out.String(entry->text);
        out.Word(0);  // no creation data
        // Counts a control only after all of it has been written.
        if (!out.Failed()) ++*out.WordAt(countOffset);
    }

    GlobalUnlock(block);
    // A template that did not fit is dropped whole rather than shown with controls missing.
    if (out.Failed()) {
        LogMessage("ERROR: BuildDialogTemplate: dialog %i does not fit in %u bytes", index,
                   static_cast<unsigned>(blockSize));
        GlobalFree(block);
        return nullptr;
    }
    return block;
}

HGLOBAL BuildDialogTemplate(int index) {
    // The low word is the horizontal unit and the high word the vertical one, both for the system
    // font, which dialogs without DS_SETFONT use.
    LONG units = GetDialogBaseUnits();
    return BuildDialogTemplateWithUnits(index, LOWORD(units), HIWORD(units));
}
