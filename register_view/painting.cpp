// What the main window draws itself around the grid cells: the raised panel,
// the two separator lines, the column headings and total labels, and its title.
#include "register_view/painting.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "win_base/main_window_state.h"
#include "register_view/main_window_layout.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"

namespace {
// left and right are counted from GridOffsetX, like x in LayoutTable; top and bottom are the same
// for a whole line of boxes and go to DrawBox separately.
struct TextBox {
    const char* text;
    int left, right;
};

// Each box begins where the one before it ends (21, 87, 125, 509, ...), so a changed column edge
// has to be changed in two neighbouring entries.
constexpr TextBox Headings[] = {
    {" R", 0, 21},         {"Date", 21, 87},      {"Num", 87, 125},      {"Transaction Description", 125, 509},
    {"Payment", 509, 589}, {"Deposit", 589, 669}, {"Balance", 669, 759},
};
constexpr int HeadingTop = 3, HeadingBottom = 27;

// The right edges 122 and 547 stop 3 pixels short of the total fields, which start at 125 and 550
// in LayoutTable.
constexpr TextBox Labels[] = {
    {"Opening Balance ", 17, 122},
    {"Ending Balance  ", 400, 547},
};
constexpr int LabelTop = 505, LabelBottom = 529;

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF LightGrey = RGB(192, 192, 192);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF DarkGrey = RGB(128, 128, 128);

// Leaves the pen selected in the DC, so the caller has to select another one before deleting it.
void Line(HDC dc, HPEN pen, std::initializer_list<POINT> points) {
    SelectObject(dc, pen);
    Polyline(dc, points.begin(), static_cast<int>(points.size()));
}

void DrawBox(HDC dc, const TextBox& box, int top, int bottom, UINT align) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", box.text);
    RECT r = {GridOffsetX + box.left, top, GridOffsetX + box.right, bottom};
    DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | align);
}
}  // namespace

// The raised look comes from nested one-pixel outlines: a black border, then light grey at left
// and top against black at right and bottom, then white against dark grey one pixel further in.
void DrawFrame(HDC dc) {
    const int x0 = GridOffsetX, x1 = GridOffsetX + ClientWidth, h = LayoutHeight;
    HPEN black = CreatePen(PS_SOLID, 1, Black);
    HPEN lightGrey = CreatePen(PS_SOLID, 1, LightGrey);
    HPEN white = CreatePen(PS_SOLID, 1, White);
    HPEN darkGrey = CreatePen(PS_SOLID, 1, DarkGrey);
    // Kept so that the DC gets its own pen back at the end; a pen must not be deleted while it is
    // selected.
    HGDIOBJ oldPen = SelectObject(dc, black);

    Line(dc, black, {{x0, h}, {x0, 0}, {x1, 0}, {x1, h}, {x0, h}});
    Line(dc, lightGrey, {{x0 + 1, h - 1}, {x0 + 1, 1}, {x1 - 1, 1}});
    Line(dc, black, {{x1 - 1, 1}, {x1 - 1, h - 1}, {x0 + 1, h - 1}});
    Line(dc, white, {{x0 + 2, h - 2}, {x0 + 2, 2}, {x1 - 2, 2}});
    Line(dc, darkGrey, {{x1 - 2, 2}, {x1 - 2, h - 2}, {x0 + 2, h - 2}});
    // Under the last grid row and under the headings.
    const int gridLine = GridBottom + LayoutMargin + 1;
    // 3 + 24 - 1 = 26, the pixel just above the first row's cells at y 27. The lower line falls at
    // 480 + 3 + 1 = 484, where the scroll bar (27 + 457) ends.
    const int headingLine = LayoutMargin + RowPitch - 1;
    Line(dc, darkGrey, {{x0 + 3, gridLine}, {x1 - 3, gridLine}});
    Line(dc, darkGrey, {{x0 + 3, headingLine}, {x1 - 3, headingLine}});

    SelectObject(dc, oldPen);
    DeleteObject(black);
    DeleteObject(lightGrey);
    DeleteObject(white);
    DeleteObject(darkGrey);
}

// Sets just the background colour; font and text colour are those the caller has put in the DC.
void DrawHeadings(HDC dc) {
    SetBkColor(dc, LightGrey);
    for (const TextBox& heading : Headings) DrawBox(dc, heading, HeadingTop, HeadingBottom, DT_CENTER);
    for (const TextBox& label : Labels) DrawBox(dc, label, LabelTop, LabelBottom, DT_RIGHT);
}

void SetMainTitle(HWND hWnd, const ACCOUNTDATA* shown) {
    std::string title = "Tillory";
    if (shown) {
        // The name field may lack its terminator in a damaged file: never read past it.
        const char* name = shown->accountName;
        title += " - [";
        title.append(name, strnlen(name, AccountNameSize));
        title += "]";
        if (OnReadOnlyMedia()) title += " (read-only)";
    }
    SetWindowTextA(hWnd, title.c_str());
}
