#pragma once
// The platform's floor for a grid key: the same cell texts changed in a grid
// of plain edit controls, with the program's styles and font but none of its
// code.  A key's time minus this is what the program itself spends.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "bench/win/bench_support.h"
#include "core/register.h"
#include "register_view/grid_event.h"
#include "shell/main_window.h"
#include "win_base/main_window_state.h"

constexpr int GridCellCount = GridCellIds;
using CellTexts = std::array<std::string, GridCellCount>;

// What the main window's grid cells show now.
inline CellTexts ShownCellTexts() {
    CellTexts texts;
    char text[128];
    for (int i = 0; i < GridCellCount; ++i) {
        SendMessageA(ControlHandles[i], WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        texts[i] = text;
    }
    return texts;
}

class CellTextFloor {
public:
    // A window of its own beside the main window, cells placed as the grid's.
    CellTextFloor() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
        wc.lpszClassName = "TilloryBenchFloor";
        RegisterClassA(&wc);
        RECT client;
        GetClientRect(g_hWndMain, &client);
        window_ = CreateWindowExA(0, wc.lpszClassName, "floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  client.right, client.bottom, nullptr, nullptr, wc.hInstance, nullptr);
        for (int i = 0; i < GridCellCount; ++i) {
            RECT place;
            GetWindowRect(ControlHandles[i], &place);
            MapWindowPoints(nullptr, g_hWndMain, reinterpret_cast<POINT*>(&place), 2);
            cells_[i] = CreateWindowExA(0, "edit", nullptr, GridCellStyle(i % FieldCount), place.left, place.top,
                                        place.right - place.left, place.bottom - place.top, window_, nullptr,
                                        wc.hInstance, nullptr);
            SendMessageA(cells_[i], WM_SETFONT, SendMessageA(ControlHandles[i], WM_GETFONT, 0, 0), FALSE);
            SendMessageA(cells_[i], EM_LIMITTEXT, SendMessageA(ControlHandles[i], EM_GETLIMITTEXT, 0, 0), 0);
        }
    }
    ~CellTextFloor() { DestroyWindow(window_); }
    CellTextFloor(const CellTextFloor&) = delete;
    CellTextFloor& operator=(const CellTextFloor&) = delete;

    // The time to go from one set of texts to the other, sending only the
    // changed cells as the grid does; the cells are painted in between.
    double Change(const CellTexts& before, const CellTexts& after) {
        Show(before);
        double start = Now();
        for (int i = 0; i < GridCellCount; ++i)
            if (after[i] != before[i])
                SendMessageA(cells_[i], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(after[i].c_str()));
        double elapsed = Now() - start;
        shown_ = after;
        Paint();
        return elapsed;
    }

private:
    void Show(const CellTexts& texts) {
        for (int i = 0; i < GridCellCount; ++i)
            if (texts[i] != shown_[i])
                SendMessageA(cells_[i], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texts[i].c_str()));
        shown_ = texts;
        Paint();
    }
    void Paint() {
        MSG msg;
        while (PeekMessageA(&msg, window_, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    HWND window_ = nullptr;
    std::array<HWND, GridCellCount> cells_ = {};
    CellTexts shown_;
};
