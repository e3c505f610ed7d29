/*
 * Takes a chart, given as a drawing callback, out of the window, and writes a report's CSV text to
 * a file. The callback is run against a metafile, a bitmap or a printer page, each time with an
 * area and a style suited to that target. The copy uses the picture window's size and DPI, while
 * printing uses the page and the printer's own DPI. Copying and exporting report their failures to
 * the user here, and the functions return whether anything came out.
 */
#include "workflows/report_output.h"

#include <commdlg.h>

#include "interchange/code_page.h"
#include "interchange/export_file_name.h"
#include "storage/app_paths.h"
#include "win_base/wide_path.h"
#include "workflows/export_save_dialog.h"
#include "workflows/export_target.h"
#include "workflows/print_register.h"

namespace {
const char* const ReportsCaption = "Reports";

void Tell(HWND owner, const std::string& utf8) {
    MessageBoxW(owner, WideText(utf8).c_str(), WideText(ReportsCaption).c_str(), MB_OK | MB_ICONINFORMATION);
}

// Refuses the program's folders before any question; asks before replacing a file.
UINT_PTR CALLBACK SaveHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return 0;
    const auto* note = reinterpret_cast<const OFNOTIFYW*>(lParam);
    // CDN_FILEOK comes when the user accepts a name, while the dialog can still be kept open.
    if (note->hdr.code != CDN_FILEOK) return 0;
    // The hook gets a child window of the file dialog; the dialog itself is its parent and should
    // own the message boxes.
    HWND dialog = GetParent(child);
    const std::string path = Utf8Text(note->lpOFN->lpstrFile, wcslen(note->lpOFN->lpstrFile));
    bool refuse = false;
    if (IsInsideProgramFolders(path)) {
        Tell(dialog, ExportInsideProgramFoldersText);
        refuse = true;
    } else {
        DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
        // A missing file has no attributes, so it raises no question.
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            refuse = MessageBoxW(dialog, WideText(path + " already exists.\nDo you want to replace it?").c_str(),
                                 WideText(ReportsCaption).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES;
    }
    if (!refuse) return 0;
    // A dialog procedure passes a notification's answer through DWLP_MSGRESULT. Nonzero there,
    // with a nonzero return, keeps the file dialog open for another name.
    SetWindowLongPtrA(child, DWLP_MSGRESULT, 1);
    return 1;
}

SIZE PictureSize(HWND picture) {
    // 600 by 300 stands when there is no picture window. A side of zero becomes one, since a
    // bitmap needs some size.
    RECT client = {0, 0, 600, 300};
    if (picture) GetClientRect(picture, &client);
    return {std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)};
}

HBITMAP ChartBitmap(HWND picture, const ChartDrawing& draw) {
    const SIZE size = PictureSize(picture);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen DC, not the memory one: a new memory DC holds a monochrome bitmap, and
    // a match for that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT area = {0, 0, size.cx, size.cy};
    draw(memory, area, ChartStyleFor(ChartWindowDpi(picture), ChartHighContrastOn()));
    // The bitmap must be out of the DC before the clipboard can take it. The caller owns the
    // returned handle.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}
}  // namespace

HENHMETAFILE ChartMetafile(HWND picture, const ChartDrawing& draw) {
    const SIZE size = PictureSize(picture);
    const int dpi = ChartWindowDpi(picture);
    HDC screen = GetDC(nullptr);
    // The frame in hundredths of a millimetre, from the picture's pixels at its DPI.
    RECT frame = {0, 0, MulDiv(size.cx, 2540, dpi), MulDiv(size.cy, 2540, dpi)};
    // For example, 600 pixels at 96 DPI give a frame of 15875, which is 158.75 mm.
    HDC dc = CreateEnhMetaFileA(screen, nullptr, &frame, "Tillory\0Chart\0\0");
    ReleaseDC(nullptr, screen);
    if (!dc) return nullptr;
    RECT area = {0, 0, size.cx, size.cy};
    draw(dc, area, ChartStyleFor(dpi, ChartHighContrastOn()));
    // Closing ends the recording and frees the DC. The caller owns the metafile and must delete it
    // or hand it over.
    return CloseEnhMetaFile(dc);
}

bool CopyChartPicture(HWND owner, HWND picture, const ChartDrawing& draw) {
    // Both pictures are made before the clipboard is opened, so it is held only briefly, and its
    // old contents stay if either picture fails.
    HENHMETAFILE metafile = ChartMetafile(picture, draw);
    HBITMAP bitmap = ChartBitmap(picture, draw);
    bool copied = false;
    if (metafile && bitmap && OpenClipboard(owner)) {
        // Emptying also makes the owner window the clipboard's owner, before any data is set.
        EmptyClipboard();
        // The clipboard owns what it took; only what it refused is ours to free.
        if (SetClipboardData(CF_ENHMETAFILE, metafile)) {
            metafile = nullptr;
            copied = true;
        }
        if (SetClipboardData(CF_BITMAP, bitmap)) {
            bitmap = nullptr;
            copied = true;
        }
        CloseClipboard();
    }
    if (metafile) DeleteEnhMetaFile(metafile);
    if (bitmap) DeleteObject(bitmap);
    if (!copied)
        Tell(owner,
             "The chart could not be copied to the clipboard.\nAnother program may be using it; try again.");
    return copied;
}

bool ExportReportCsv(HWND owner, const std::string& name, const std::string& csv) {
    ExportSaveArgs save;
    save.owner = owner;
    save.accountName = name;
    save.title = "Export Report";
    save.hook = SaveHook;
    ExportSaveResult chosen = AskExportSavePath(save);
    // Cancelled by the user, so there is nothing to report.
    if (!chosen.chosen) return false;
    const std::string& path = chosen.path;
    // The hook checks names inside the dialog; this checks the path that will really be written.
    if (IsInsideProgramFolders(path)) {
        Tell(owner, ExportInsideProgramFoldersText);
        return false;
    }
    if (!WriteExportFile(path, csv)) {
        Tell(owner, "The report could not be written to\n" + path +
                        "\nCheck that the drive is ready and not write-protected.");
        return false;
    }
    Tell(owner, "The report has been exported to\n" + path);
    return true;
}

bool PrintChart(HWND owner, const std::string& title, const std::string& accountName, const ChartDrawing& draw) {
    // The drawing is captured by reference, so it has to run before PrintChart returns.
    return PrintOnePage(owner, title, accountName, [&draw](HDC dc, const RECT& page) {
        // Across the page's width, half as high; printers print on white, so no high contrast.
        RECT area = page;
        // A page 4800 wide gets a chart 2400 high; on a short, wide page the bottom edge limits it
        // instead.
        area.bottom = std::min<LONG>(page.bottom, page.top + (page.right - page.left) / 2);
        draw(dc, area, ChartStyleFor(GetDeviceCaps(dc, LOGPIXELSY), false));
    });
}
