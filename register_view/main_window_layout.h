#pragma once
// The fixed geometry of the main window's register layout.
#include <windows.h>

#include "win_base/dpi_scale.h"

// The screen size the layout is drawn for.
constexpr int LayoutScreenWidth = 800;
constexpr int LayoutScreenHeight = 600;
constexpr int LayoutMargin = 3;
constexpr int RowPitch = 24;
constexpr int GridBottom = 480;
constexpr int TotalLineTop = 502;
constexpr int LayoutHeight = 546;

struct LayoutEntry {
    int x, y, width, height;
};

// 0..6: the grid fields of row 0 (row r adds 24 r to y); 7, 8: the opening and
// ending totals; 9: the vertical scroll bar.  x is relative to GridOffsetX.
constexpr LayoutEntry LayoutTable[10] = {
    {3, 27, 22, 22},   {24, 27, 67, 22},  {90, 27, 39, 22},   {128, 27, 385, 22}, {512, 27, 81, 22},
    {592, 27, 81, 22}, {672, 27, 91, 22}, {125, 507, 92, 20}, {550, 507, 92, 20}, {764, 27, 23, 457},
};
// A place of the table (row offset added to y) at a window's DPI; x is still
// relative to GridOffsetX.
inline RECT ScaledPlace(const LayoutEntry& e, int rowOffset, int dpi) {
    const int top = e.y + rowOffset;
    return {ScaleToDpi(e.x, dpi), ScaleToDpi(top, dpi), ScaleToDpi(e.x + e.width, dpi),
            ScaleToDpi(top + e.height, dpi)};
}
constexpr int OpeningTotalEntry = 7;
constexpr int EndingTotalEntry = 8;
constexpr int ScrollBarEntry = 9;

// Edit styles of the seven grid fields.  The typed fields scroll their text
// (ES_AUTOHSCROLL): without it a cell takes only what fits its width and
// drops the rest without a word.
constexpr DWORD ReconcileCellStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_NOHIDESEL | ES_UPPERCASE | ES_CENTER;
constexpr DWORD LeftCellStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_NOHIDESEL | ES_AUTOHSCROLL;
constexpr DWORD RightCellStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_RIGHT;
constexpr DWORD BalanceCellStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_RIGHT;
constexpr DWORD TotalFieldStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_RIGHT;
constexpr DWORD ScrollBarStyle = WS_CHILD | WS_VISIBLE | SBS_VERT;
constexpr DWORD MainWindowStyle = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
constexpr int ScrollBarId = 0xFFFF;

// Left and right margins of every cell: the font-derived ones leave no room
// for a fourth digit in the Num cell under some systems.
constexpr int CellMargin = 1;
