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
struct TextBox {
    const char* text;
    int left, right;
};

constexpr TextBox Headings[] = {
    {" R", 0, 21},         {"Date", 21, 87},      {"Num", 87, 125},      {"Transaction Description", 125, 509},
    {"Payment", 509, 589}, {"Deposit", 589, 669}, {"Balance", 669, 759},
};
constexpr int HeadingTop = 3, HeadingBottom = 27;

constexpr TextBox Labels[] = {
    {"Opening Balance ", 17, 122},
    {"Ending Balance  ", 400, 547},
};
constexpr int LabelTop = 505, LabelBottom = 529;

void Line(HDC dc, HPEN pen, std::initializer_list<POINT> points) {
    SelectObject(dc, pen);
    Polyline(dc, points.begin(), static_cast<int>(points.size()));
}

void DrawBox(HDC dc, const TextBox& box, int top, int bottom, UINT align, int dpi) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", box.text);
    RECT r = {GridOffsetX + ScaleToDpi(box.left, dpi), ScaleToDpi(top, dpi),
              GridOffsetX + ScaleToDpi(box.right, dpi), ScaleToDpi(bottom, dpi)};
    // The box places the text; fonts do not scale exactly with the DPI, so a
    // label a pixel or two wider than its box is not cut.
    DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | align);
}
}  // namespace

void DrawFrame(HDC dc, int dpi, const SurfaceColours& colours) {
    const int x0 = GridOffsetX, x1 = GridOffsetX + ClientWidth, h = ScaleToDpi(LayoutHeight, dpi);
    HPEN black = CreatePen(PS_SOLID, 1, colours.text);
    HPEN lightGrey = CreatePen(PS_SOLID, 1, colours.face);
    HPEN white = CreatePen(PS_SOLID, 1, colours.light);
    HPEN darkGrey = CreatePen(PS_SOLID, 1, colours.shadow);
    HGDIOBJ oldPen = SelectObject(dc, black);

    Line(dc, black, {{x0, h}, {x0, 0}, {x1, 0}, {x1, h}, {x0, h}});
    Line(dc, lightGrey, {{x0 + 1, h - 1}, {x0 + 1, 1}, {x1 - 1, 1}});
    Line(dc, black, {{x1 - 1, 1}, {x1 - 1, h - 1}, {x0 + 1, h - 1}});
    Line(dc, white, {{x0 + 2, h - 2}, {x0 + 2, 2}, {x1 - 2, 2}});
    Line(dc, darkGrey, {{x1 - 2, 2}, {x1 - 2, h - 2}, {x0 + 2, h - 2}});
    // Under the last grid row and under the headings.
    const int gridLine = ScaleToDpi(GridBottom + LayoutMargin + 1, dpi);
    const int headingLine = ScaleToDpi(LayoutMargin + RowPitch - 1, dpi);
    Line(dc, darkGrey, {{x0 + 3, gridLine}, {x1 - 3, gridLine}});
    Line(dc, darkGrey, {{x0 + 3, headingLine}, {x1 - 3, headingLine}});

    SelectObject(dc, oldPen);
    DeleteObject(black);
    DeleteObject(lightGrey);
    DeleteObject(white);
    DeleteObject(darkGrey);
}

void DrawHeadings(HDC dc, int dpi, const SurfaceColours& colours) {
    SetBkColor(dc, colours.face);
    SetTextColor(dc, colours.text);
    for (const TextBox& heading : Headings) DrawBox(dc, heading, HeadingTop, HeadingBottom, DT_CENTER, dpi);
    for (const TextBox& label : Labels) DrawBox(dc, label, LabelTop, LabelBottom, DT_RIGHT, dpi);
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
