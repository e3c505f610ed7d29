// Shows one table dialog over a plain stand-in main window so it can be
// photographed under Xvfb.  Usage: show_dialog.exe intro|about FOLDER
// When the dialog has been painted it writes FOLDER\NAME.ready with the
// dialog's screen rectangle ("x y width height"); it ends the dialog when
// FOLDER\NAME.done appears, or after 30 seconds.
#include <windows.h>

#include <cstdio>
#include <string>

#include "workflows/app_commands.h"
#include "shell/dialogs/dialog_table.h"
#include "shell/main_window.h"

namespace {
std::string g_readyPath, g_donePath;
HWND g_dialog;
DLGPROC g_innerProc;
int g_ticks;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    ++g_ticks;
    if (g_ticks == 10 && g_dialog) {
        RECT r;
        GetWindowRect(g_dialog, &r);
        if (FILE* f = std::fopen(g_readyPath.c_str(), "w")) {
            std::fprintf(f, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            std::fclose(f);
        }
    }
    bool done = GetFileAttributesA(g_donePath.c_str()) != INVALID_FILE_ATTRIBUTES;
    if ((done || g_ticks > 300) && g_dialog) EndDialog(g_dialog, IDCANCEL);
}

INT_PTR CALLBACK Watching(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) g_dialog = dialog;
    return g_innerProc(dialog, message, wParam, lParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (__argc < 3) return 2;
    const std::string name = __argv[1];
    const std::string folder = __argv[2];
    g_readyPath = folder + "\\" + name + ".ready";
    g_donePath = folder + "\\" + name + ".done";

    g_hInst = instance;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = "ScreenshotMain";
    RegisterClassA(&wc);
    g_hWndMain = CreateWindowExA(0, "ScreenshotMain", "Tillory", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 640,
                                 520, nullptr, nullptr, instance, nullptr);
    GetWindowRect(g_hWndMain, &SavedWindowRect);
    RegisterHotLinkClass(instance, "HAND", 0);
    FillDialogItemList();
    g_WhiteBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    UpdateWindow(g_hWndMain);

    int index = name == "intro" ? DLG_INTRO : DLG_ABOUT;
    g_innerProc = name == "intro" ? IntroScreenProc : AboutProc;
    SetTimer(nullptr, 0, 100, Tick);
    DialogBoxFromTable(g_hWndMain, index, Watching, 0);
    DestroyWindow(g_hWndMain);
    return 0;
}
