/*
 * Places the controls of a table dialog for one DPI and fits their texts. LayOutDialogAt pairs the
 * table's entries with the live windows, lets FitText choose a rectangle and font for each, then
 * moves the windows and keeps index, font choice and DPI as a property on the dialog.
 * RelayOutDialogAt reads that property to repeat the work at another DPI. The item-list table must
 * be filled first, or nothing is laid out or kept.
 */
#include "window_kit/dialogs/dialog_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "win_base/dpi_scale.h"
#include "win_base/main_window_state.h"
#include "window_kit/dialogs/dialog_entries.h"

namespace {

// Table values are half pixels at 96 DPI.
RECT TableRect(const DialogControlEntry& e, int dpi) {
    // Both edges are scaled from the table, rather than a scaled width added to the left edge, so
    // controls that meet there still meet after rounding. At 96 DPI, x 15 with width 23 gives 30
    // to 76.
    return {ScaleToDpi(2 * e.x, dpi), ScaleToDpi(2 * e.y, dpi), ScaleToDpi(2 * (e.x + e.width), dpi),
            ScaleToDpi(2 * (e.y + e.height), dpi)};
}

RECT PlaceInDialog(HWND dialog, HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

SharedFace FaceOf(int fontChoice) {
    switch (fontChoice) {
    case DialogFontRegister: return SharedFace::Register;
    case DialogFontFind: return SharedFace::Find;
    default: return SharedFace::Bold;
    }
}

enum class TextKind { None, Label, LeftLabel, Box };

// Icons, rules, push buttons and entry boxes are None: FitText leaves their rectangles alone and
// they keep the dialog's font.
TextKind KindOf(const DialogControlEntry& e) {
    if (lstrcmpiW(e.className, L"STATIC") == 0) {
        const DWORD kind = e.style & SS_TYPEMASK;
        if (kind == SS_LEFT) return TextKind::LeftLabel;
        if (kind == SS_CENTER || kind == SS_RIGHT) return TextKind::Label;
    } else if (lstrcmpiW(e.className, L"BUTTON") == 0) {
        const DWORD kind = e.style & BS_TYPEMASK;
        if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX || kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)
            return TextKind::Box;
    }
    return TextKind::None;
}

struct Placed {
    const DialogControlEntry* entry;
    HWND window;
    RECT rect;
    HFONT font;
};

// The ends are exclusive: 0 to 10 and 10 to 20 do not overlap.
bool Overlap(LONG a0, LONG a1, LONG b0, LONG b1) { return a0 < b1 && b0 < a1; }
bool Contains(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The free edges right of and below a control: up to the next control there
// (a frame around it does not count) or the dialog's edge.
RECT FreeRoom(const std::vector<Placed>& all, size_t self, const RECT& client, int dpi) {
    const RECT& r = all[self].rect;
    RECT room = {r.left, r.top, client.right - ScaleToDpi(2, dpi), client.bottom - ScaleToDpi(2, dpi)};
    for (size_t i = 0; i < all.size(); ++i) {
        const RECT& o = all[i].rect;
        if (i == self || all[i].entry->id == MarkerControlId || Contains(o, r)) continue;
        // With the table's places at 96 DPI, the "From:" label of Print Range ends at 154 and the
        // box beside it starts at 158, so its room ends at 157.
        if (Overlap(r.top, r.bottom, o.top, o.bottom) && o.left >= r.right && o.left < room.right)
            room.right = o.left - ScaleToDpi(1, dpi);
        if (Overlap(r.left, r.right, o.left, o.right) && o.top >= r.bottom && o.top < room.bottom)
            room.bottom = o.top;
    }
    // The room is never less than the control already has, even when it stands closer than 2
    // pixels to the dialog's edge.
    if (room.right < r.right) room.right = r.right;
    if (room.bottom < r.bottom) room.bottom = r.bottom;
    return room;
}

// The size a text needs in a control of that width.
SIZE Need(HDC dc, HFONT font, const std::wstring& text, TextKind kind, bool noPrefix, int width, int dpi) {
    HGDIOBJ old = SelectObject(dc, font);
    RECT r = {0, 0, width, 0};
    UINT format = DT_CALCRECT | (noPrefix ? DT_NOPREFIX : 0);
    if (kind == TextKind::Box) {
        DrawTextW(dc, text.c_str(), -1, &r, format | DT_SINGLELINE);
        r.right += ScaleToDpi(17, dpi);  // the box and its gap
    } else {
        // This keeps the width and grows the height, but a single word wider than the control
        // widens the rectangle, which FitsIn then refuses.
        DrawTextW(dc, text.c_str(), -1, &r, format | DT_WORDBREAK | DT_EXPANDTABS);
    }
    SelectObject(dc, old);
    return {r.right - r.left, r.bottom - r.top};
}

// What the last layout was made of, kept with the dialog: index, font
// choice and DPI in one value.
const char LayoutProperty[] = "TilloryDialogLayout";
struct KeptLayout {
    int index, fontChoice, dpi;
};
void KeepLayout(HWND dialog, const KeptLayout& kept) {
    // Index 21 with font choice 0 at 96 DPI packs to 0x600016. A missing property reads as 0, and
    // the added 1 keeps a real layout from looking like that.
    const INT_PTR packed = (kept.index + 1) | (kept.fontChoice << 8) | (kept.dpi << 16);
    SetPropA(dialog, LayoutProperty, reinterpret_cast<HANDLE>(packed));
}
bool KeptLayoutOf(HWND dialog, KeptLayout& kept) {
    const INT_PTR packed = reinterpret_cast<INT_PTR>(GetPropA(dialog, LayoutProperty));
    if (!packed) return false;
    kept = {static_cast<int>(packed & 0xFF) - 1, static_cast<int>((packed >> 8) & 0xFF),
            static_cast<int>(packed >> 16)};
    return true;
}

bool FitsIn(SIZE need, const RECT& r) { return need.cx <= r.right - r.left && need.cy <= r.bottom - r.top; }

// Tries the control's own rectangle, then grown down, right, or both, with
// the dialog's font and then smaller sizes of it down to three quarters.
void FitText(HDC dc, std::vector<Placed>& all, size_t self, const RECT& client, SharedFace face, int dpi) {
    Placed& p = all[self];
    const TextKind kind = KindOf(*p.entry);
    if (kind == TextKind::None || !p.entry->text || !*p.entry->text) return;
    // The table's text is measured, not what the window shows now, so a text set by the dialog's
    // procedure gets no fitting of its own.
    const std::wstring text = p.entry->text;
    // The bit of SS_NOPREFIX means something else in a button's style, so it is not read for
    // boxes.
    const bool noPrefix = (p.entry->style & SS_NOPREFIX) && kind != TextKind::Box;
    const RECT room = FreeRoom(all, self, client, dpi);
    const RECT own = p.rect;
    RECT down = own, right = own, both = room;
    down.bottom = room.bottom;
    right.right = room.right;
    if (kind == TextKind::Label) both = down;  // centred and right-aligned texts keep their width
    const int baseHeight = -FontHeightForPoints(SharedFacePoints(face), dpi);
    // From a height of 16 this tries 16 down to 12; 11 ends it, as 44 is below 48. The shapes are
    // all tried at one size before the next, so growing comes before shrinking. If nothing fits,
    // the control keeps its rectangle and the full-size font.
    for (int height = baseHeight; height * 4 >= baseHeight * 3; --height) {
        HFONT font = SharedFontOfHeight(face, -height);
        const RECT* candidates[] = {&own, &down, &right, &both};
        for (const RECT* candidate : candidates) {
            if (candidate == &right && kind == TextKind::Label) continue;
            const SIZE need = Need(dc, font, text, kind, noPrefix, candidate->right - candidate->left, dpi);
            if (!FitsIn(need, *candidate)) continue;
            RECT chosen = *candidate;
            // Only as much of the room as the text takes.
            if (chosen.right > own.right) chosen.right = (std::max)(own.right, own.left + need.cx);
            if (chosen.bottom > own.bottom) chosen.bottom = (std::max)(own.bottom, own.top + need.cy);
            p.rect = chosen;
            p.font = font;
            return;
        }
    }
}

}  // namespace

void LayOutDialogAt(HWND dialog, int index, int fontChoice, int dpi) {
    const DialogControlEntry* entry = DialogItemListAt(index);
    const DialogHeader* header = DialogHeaderAt(index);
    if (!entry || !header) return;
    const SharedFace face = FaceOf(fontChoice);
    const HFONT font = SharedFontAtDpi(face, dpi);

    // The template's places stand only for the first layout at 96 DPI; one
    // made after another DPI starts again from the table.
    KeptLayout before = {};
    const bool fromTemplate = dpi == BaseDpi && !KeptLayoutOf(dialog, before);
    RECT client;
    if (!fromTemplate) {
        RECT outer;
        GetWindowRect(dialog, &outer);
        GetClientRect(dialog, &client);
        const int width = ScaleToDpi(2 * header->width, dpi), height = ScaleToDpi(2 * header->height, dpi);
        // Outer size less client size is the frame, which is added to the client size the table
        // asks for.
        SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left - client.right + width,
                     outer.bottom - outer.top - client.bottom + height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    GetClientRect(dialog, &client);

    std::vector<Placed> all;
    // Walked in creation order: two controls of a dialog may share an id.
    HWND next = GetWindow(dialog, GW_CHILD);
    for (; entry->className; ++entry) {
        // GetDlgItem finds only the first of two controls with one id, so it serves just where the
        // walk and the table are out of step.
        HWND control = next && GetDlgCtrlID(next) == entry->id ? next : GetDlgItem(dialog, entry->id);
        if (next) next = GetWindow(next, GW_HWNDNEXT);
        if (!control) continue;
        all.push_back(
            {entry, control, fromTemplate ? PlaceInDialog(dialog, control) : TableRect(*entry, dpi), font});
    }
    const std::vector<Placed> given = all;
    HDC dc = GetDC(dialog);
    // Each call sees the places the earlier ones changed, so room one text has taken counts as
    // taken for the next.
    for (size_t i = 0; i < all.size(); ++i) FitText(dc, all, i, client, face, dpi);
    ReleaseDC(dialog, dc);

    for (size_t i = 0; i < all.size(); ++i) {
        const RECT& r = all[i].rect;
        // When the template is not used, given holds the table's places and not where the windows
        // stand, so every window must be moved.
        if (!EqualRect(&r, &given[i].rect) || !fromTemplate)
            MoveWindow(all[i].window, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        SendMessageA(all[i].window, WM_SETFONT, reinterpret_cast<WPARAM>(all[i].font), FALSE);
        const DialogControlEntry& e = *all[i].entry;
        if (!fromTemplate && lstrcmpiW(e.className, L"STATIC") == 0 && (e.style & SS_TYPEMASK) == SS_ICON) {
            // The icon's own drawing for that size (shared: the system keeps it).
            const int size = ScaleToDpi(32, dpi);
            HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), e.text, IMAGE_ICON, size, size, LR_SHARED);
            if (icon) SendMessageW(all[i].window, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        }
    }
    KeepLayout(dialog, {index, fontChoice, dpi});
}

bool RelayOutDialogAt(HWND dialog, int dpi) {
    KeptLayout kept = {};
    if (!KeptLayoutOf(dialog, kept)) return false;
    RECT before;
    GetWindowRect(dialog, &before);
    // The kept property makes this start from the table even at 96 DPI, so rounding does not add
    // up over repeated moves.
    LayOutDialogAt(dialog, kept.index, kept.fontChoice, dpi);
    RECT after;
    GetWindowRect(dialog, &after);
    const int width = after.right - after.left, height = after.bottom - after.top;
    // The layout kept the top left corner, so the centre is restored here: 100 to 300, now 300
    // wide, becomes 50 to 350.
    SetWindowPos(dialog, nullptr, (before.left + before.right - width) / 2,
                 (before.top + before.bottom - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The windows were moved and given fonts without repainting, so the whole dialog is redrawn
    // once here.
    InvalidateRect(dialog, nullptr, TRUE);
    return true;
}
