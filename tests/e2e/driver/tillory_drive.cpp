// Drives a running Tillory.exe from outside, under the same Wine prefix:
// finds windows, reads texts, menus and controls, sends commands and keys.
// One command per run; results go to stdout, exit code 0 on success, 1 when a
// wait timed out or a window was not found, 2 on a usage error.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
HWND ParseWindow(const char* text) {
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(std::strtoll(text, nullptr, 0)));
}
unsigned long Handle(HWND window) {
    return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window) & 0xFFFFFFFFu);
}

std::string TextOf(HWND window) {
    char buffer[4096] = {};
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer),
                        SMTO_ABORTIFHUNG, 5000, &result);
    return buffer;
}

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Writes a text on one line: line breaks and tabs as \n and \t.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

int Milliseconds(int argc, char** argv, int index, int fallback) {
    return argc > index ? std::atoi(argv[index]) : fallback;
}

template <typename Predicate>
bool WaitFor(int timeoutMs, Predicate predicate) {
    DWORD start = GetTickCount();
    for (;;) {
        if (predicate()) return true;
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) return false;
        Sleep(25);
    }
}

struct Search {
    std::string className, title;
    std::vector<HWND> found;
};

bool TitleMatches(const std::string& pattern, const std::string& title) {
    if (pattern == "-") return true;
    if (!pattern.empty() && pattern[0] == '~') return title.find(pattern.substr(1)) != std::string::npos;
    return title == pattern;
}

std::vector<HWND> TopWindows(const std::string& className, const std::string& title) {
    Search search{className, title, {}};
    EnumWindows([](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (!IsWindowVisible(window)) return TRUE;
        if (s->className != "-" && ClassOf(window) != s->className) return TRUE;
        if (!TitleMatches(s->title, TextOf(window))) return TRUE;
        s->found.push_back(window);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool IsMessageBox(HWND window) {
    return ClassOf(window) == "#32770" && GetDlgItem(window, 0xFFFF) != nullptr;
}

void ListMenu(HMENU menu, const std::string& path) {
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        if (!GetMenuItemInfoA(menu, i, TRUE, &info)) continue;
        std::string where = path + "/" + std::to_string(i);
        if (info.fType & MFT_SEPARATOR) {
            std::printf("%s\t-\tseparator\t-\n", where.c_str());
            continue;
        }
        std::printf("%s\t%u\t%s%s\t%s\n", where.c_str(), info.hSubMenu ? 0u : info.wID,
                    (info.fState & MFS_CHECKED) ? "checked" : "unchecked",
                    (info.fState & MFS_GRAYED) ? ",grayed" : "", OneLine(text).c_str());
        if (info.hSubMenu) ListMenu(info.hSubMenu, where);
    }
}

void ListControls(HWND parent) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        std::printf("%d\t%s\t0x%08lx\t%ld %ld %ld %ld\t%s\t%lu\n", GetDlgCtrlID(child),
                    ClassOf(child).c_str(), static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE)),
                    r.left, r.top, r.right - r.left, r.bottom - r.top, OneLine(TextOf(child)).c_str(),
                    Handle(child));
    }
}

// A list view of another process: its rows, each as "checked" or "unchecked"
// and the texts of its columns, read through memory in that process
// (list view messages carry pointers, which are not marshalled).
bool ListViewRows(HWND list, int columns, std::vector<std::string>& rows) {
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return false;
    const SIZE_T textSize = 1024;
    char* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, sizeof(LVITEMA) + textSize,
                                                     MEM_COMMIT, PAGE_READWRITE));
    bool ok = remote != nullptr;
    int count = ok ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; ok && i < count; ++i) {
        LRESULT state = SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK);
        std::string row = ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? "checked" : "unchecked";
        for (int c = 0; ok && c < columns; ++c) {
            LVITEMA item = {};
            item.iSubItem = c;
            item.pszText = remote + sizeof(LVITEMA);
            item.cchTextMax = static_cast<int>(textSize);
            char text[1024] = {};
            SIZE_T moved = 0;
            ok = WriteProcessMemory(process, remote, &item, sizeof item, &moved) && moved == sizeof item;
            if (ok) SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(remote));
            ok = ok && ReadProcessMemory(process, remote + sizeof(LVITEMA), text, textSize - 1, &moved);
            row += "\t" + OneLine(text);
        }
        rows.push_back(row);
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return ok;
}

int Usage() {
    std::fprintf(stderr, "usage: tillory_drive COMMAND ARGS (see tests/e2e/README.md)\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    auto need = [&](int count) { return argc >= 2 + count; };

    if (command == "wait-window" && need(2)) {
        std::vector<HWND> found;
        bool ok = WaitFor(Milliseconds(argc, argv, 4, 20000), [&] {
            found = TopWindows(argv[2], argv[3]);
            return !found.empty();
        });
        if (!ok) return 1;
        std::printf("%lu\n", Handle(found[0]));
        return 0;
    }
    if (command == "windows" && need(2)) {
        for (HWND w : TopWindows(argv[2], argv[3]))
            std::printf("%lu\t%s\t%s\n", Handle(w), ClassOf(w).c_str(), OneLine(TextOf(w)).c_str());
        return 0;
    }
    if (command == "wait-dialog") {
        // A dialog (not a message box) that has control ID, when given.
        int id = argc > 2 ? std::atoi(argv[2]) : 0;
        HWND dialog = nullptr;
        bool ok = WaitFor(Milliseconds(argc, argv, 3, 20000), [&] {
            for (HWND w : TopWindows("#32770", "-"))
                if (!IsMessageBox(w) && (id == 0 || GetDlgItem(w, id))) {
                    dialog = w;
                    return true;
                }
            return false;
        });
        if (!ok) return 1;
        std::printf("%lu\n", Handle(dialog));
        return 0;
    }
    if (command == "wait-message-box") {
        HWND box = nullptr;
        bool ok = WaitFor(Milliseconds(argc, argv, 2, 20000), [&] {
            for (HWND w : TopWindows("#32770", "-"))
                if (IsMessageBox(w)) {
                    box = w;
                    return true;
                }
            return false;
        });
        if (!ok) return 1;
        std::printf("%lu\t%s\t%s\n", Handle(box), OneLine(TextOf(box)).c_str(),
                    OneLine(TextOf(GetDlgItem(box, 0xFFFF))).c_str());
        return 0;
    }
    if (command == "wait-gone" && need(1)) {
        HWND window = ParseWindow(argv[2]);
        return WaitFor(Milliseconds(argc, argv, 3, 20000), [&] { return !IsWindow(window); }) ? 0 : 1;
    }
    if (command == "wait-text" && need(2)) {
        HWND window = ParseWindow(argv[2]);
        return WaitFor(Milliseconds(argc, argv, 4, 20000), [&] { return TextOf(window) == argv[3]; }) ? 0 : 1;
    }
    if (command == "text" && need(1)) {
        HWND window = ParseWindow(argv[2]);
        if (!IsWindow(window)) return 1;
        std::printf("%s\n", OneLine(TextOf(window)).c_str());
        return 0;
    }
    if (command == "item" && need(2)) {
        HWND item = GetDlgItem(ParseWindow(argv[2]), std::atoi(argv[3]));
        if (!item) return 1;
        std::printf("%lu\n", Handle(item));
        return 0;
    }
    if (command == "item-text" && need(2)) {
        HWND item = GetDlgItem(ParseWindow(argv[2]), std::atoi(argv[3]));
        if (!item) return 1;
        std::printf("%s\n", OneLine(TextOf(item)).c_str());
        return 0;
    }
    if (command == "list-items" && need(2)) {
        HWND item = GetDlgItem(ParseWindow(argv[2]), std::atoi(argv[3]));
        if (!item) return 1;
        LRESULT count = SendMessageA(item, LB_GETCOUNT, 0, 0);
        if (count == LB_ERR) return 1;
        for (LRESULT i = 0; i < count; ++i) {
            // Wine passes only the first character of an ANSI LB_GETTEXT between
            // processes; the wide form arrives whole.
            wchar_t wide[1024] = {};
            if (SendMessageW(item, LB_GETTEXTLEN, i, 0) >= static_cast<LRESULT>(1024)) return 1;
            SendMessageW(item, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide));
            char text[4096] = {};
            WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
            std::printf("%s\n", OneLine(text).c_str());
        }
        return 0;
    }
    if (command == "select" && need(3)) {
        HWND item = GetDlgItem(ParseWindow(argv[2]), std::atoi(argv[3]));
        if (!item) return 1;
        return SendMessageA(item, LB_SETCURSEL, std::atoi(argv[4]), 0) == LB_ERR ? 1 : 0;
    }
    if (command == "set-text" && need(3)) {
        HWND item = GetDlgItem(ParseWindow(argv[2]), std::atoi(argv[3]));
        if (!item) return 1;
        DWORD_PTR result = 0;
        SendMessageTimeoutA(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]), SMTO_ABORTIFHUNG,
                            5000, &result);
        return 0;
    }
    if (command == "controls" && need(1)) {
        HWND window = ParseWindow(argv[2]);
        if (!IsWindow(window)) return 1;
        ListControls(window);
        return 0;
    }
    if (command == "menu" && need(1)) {
        // Wine keeps a menu's items in the owning process: there this lists
        // nothing and fails, while Windows answers across processes.
        HMENU menu = GetMenu(ParseWindow(argv[2]));
        if (!menu || GetMenuItemCount(menu) <= 0) return 1;
        ListMenu(menu, "");
        return 0;
    }
    if (command == "menu-resource" && need(2)) {
        // The menu resource as built into an executable (its initial state).
        HMODULE module = LoadLibraryExA(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!module) return 1;
        HMENU menu = LoadMenuA(module, argv[3]);
        if (!menu) return 1;
        ListMenu(menu, "");
        DestroyMenu(menu);
        FreeLibrary(module);
        return 0;
    }
    if (command == "command" && need(2)) {
        // Posted, so a command that opens a modal dialog does not block the driver.
        return PostMessageA(ParseWindow(argv[2]), WM_COMMAND, std::atoi(argv[3]), 0) ? 0 : 1;
    }
    if (command == "click" && need(2)) {
        HWND dialog = ParseWindow(argv[2]);
        int id = std::atoi(argv[3]);
        HWND button = GetDlgItem(dialog, id);
        return PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                            reinterpret_cast<LPARAM>(button)) ? 0 : 1;
    }
    if (command == "press" && need(2)) {
        // A real click of the button (radio and check boxes change their state).
        HWND button = GetDlgItem(ParseWindow(argv[2]), std::atoi(argv[3]));
        return button && PostMessageA(button, BM_CLICK, 0, 0) ? 0 : 1;
    }
    if (command == "chars" && need(2)) {
        HWND window = ParseWindow(argv[2]);
        for (const char* p = argv[3]; *p; ++p)
            if (!PostMessageA(window, WM_CHAR, static_cast<unsigned char>(*p), 1)) return 1;
        return 0;
    }
    if (command == "key" && need(2)) {
        HWND window = ParseWindow(argv[2]);
        WPARAM vk = std::strtoul(argv[3], nullptr, 0);
        UINT scan = MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC);
        return PostMessageA(window, WM_KEYDOWN, vk, 1 | (scan << 16)) &&
                       PostMessageA(window, WM_KEYUP, vk, 1 | (scan << 16) | 0xC0000000u)
                   ? 0 : 1;
    }
    if (command == "rect" && need(1)) {
        RECT r;
        if (!GetWindowRect(ParseWindow(argv[2]), &r)) return 1;
        std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        return 0;
    }
    if (command == "client-origin" && need(1)) {
        POINT p = {0, 0};
        if (!ClientToScreen(ParseWindow(argv[2]), &p)) return 1;
        std::printf("%ld %ld\n", p.x, p.y);
        return 0;
    }
    if (command == "state" && need(1)) {
        HWND window = ParseWindow(argv[2]);
        if (!IsWindow(window)) return 1;
        std::printf("visible=%d iconic=%d zoomed=%d enabled=%d foreground=%d\n",
                    IsWindowVisible(window) ? 1 : 0, IsIconic(window) ? 1 : 0, IsZoomed(window) ? 1 : 0,
                    IsWindowEnabled(window) ? 1 : 0, GetForegroundWindow() == window ? 1 : 0);
        return 0;
    }
    if (command == "show" && need(2)) {
        return ShowWindowAsync(ParseWindow(argv[2]), std::atoi(argv[3])) ? 0 : 0;
    }
    if (command == "metric" && need(1)) {
        std::printf("%d\n", GetSystemMetrics(std::atoi(argv[2])));
        return 0;
    }
    if (command == "foreground") {
        std::printf("%lu\n", Handle(GetForegroundWindow()));
        return 0;
    }
    if (command == "listview-rows" && need(3)) {
        HWND list = GetDlgItem(ParseWindow(argv[2]), std::atoi(argv[3]));
        std::vector<std::string> rows;
        if (!list || !ListViewRows(list, std::atoi(argv[4]), rows)) return 1;
        for (const std::string& row : rows) std::printf("%s\n", row.c_str());
        return 0;
    }
    return Usage();
}
