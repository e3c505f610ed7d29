// Drives a running Tillory.exe from outside, under the same Wine prefix:
// finds windows, reads texts, menus and controls, sends commands and keys.
// One command per run; results go to stdout, exit code 0 on success, 10 when
// a wait timed out (or `item`/`menu` found nothing), 2 on a usage error, 3
// when a Windows call failed: then stderr names the call and the Windows
// error.  Exit code 1 is left to Wine, which gives it when it cannot start a
// program.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr int UsageError = 2, CallFailed = 3, NoAnswer = 10;

unsigned long Handle(HWND window) {
    return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window) & 0xFFFFFFFFu);
}

std::string ErrorText(DWORD error) {
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                  text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == ' '))
        text[--length] = 0;
    return (length ? std::string(text) : std::string("unknown error")) + " (error " + std::to_string(error) + ")";
}

// Ends the run: a call failed, and the scenario must fail with the reason.
[[noreturn]] void CallFailedWith(const std::string& what, DWORD error) {
    std::fflush(stdout);
    std::fprintf(stderr, "tillory_drive: %s: %s\n", what.c_str(), ErrorText(error).c_str());
    std::exit(CallFailed);
}
[[noreturn]] void Refuse(const std::string& what) {
    std::fflush(stdout);
    std::fprintf(stderr, "tillory_drive: %s\n", what.c_str());
    std::exit(CallFailed);
}

int Usage() {
    std::fprintf(stderr, "usage: tillory_drive COMMAND ARGS (see tests/e2e/README.md)\n");
    return UsageError;
}

// A window handle as printed by this program: a non-empty decimal or 0x
// number (an empty one comes from a failed lookup in the calling script).
HWND ParseWindow(const char* text) {
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 0);
    if (!*text || *end || value == 0) {
        std::fprintf(stderr, "tillory_drive: '%s' is not a window handle\n", text);
        std::exit(UsageError);
    }
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(value));
}

// The window must exist for the command to mean anything.
HWND ExistingWindow(const char* text) {
    HWND window = ParseWindow(text);
    if (!IsWindow(window)) CallFailedWith("window " + std::string(text), ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

HWND ExistingItem(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        CallFailedWith("control " + std::to_string(id) + " of window " + std::to_string(Handle(dialog)),
                       GetLastError());
    return item;
}

// Under load Tillory can be slow to answer, and Wine then reports a timeout
// (or a hung window) although nothing is wrong: such a call is tried again,
// each time with a line on stderr, so a slow run is seen in the log.
constexpr int Attempts = 4;
bool IsTransportError(DWORD error) { return error == ERROR_TIMEOUT || error == ERROR_NOT_ENOUGH_QUOTA; }
void NoteRetry(const std::string& what, DWORD error, const char* next) {
    std::fprintf(stderr, "tillory_drive: %s: %s; %s\n", what.c_str(), ErrorText(error).c_str(), next);
}

std::string MessageName(UINT message, HWND window) {
    std::string name;
    switch (message) {
    case WM_GETTEXT: name = "WM_GETTEXT"; break;
    case WM_SETTEXT: name = "WM_SETTEXT"; break;
    case LB_GETCOUNT: name = "LB_GETCOUNT"; break;
    case LB_GETTEXTLEN: name = "LB_GETTEXTLEN"; break;
    case LB_GETTEXT: name = "LB_GETTEXT"; break;
    case LB_SETCURSEL: name = "LB_SETCURSEL"; break;
    case LVM_GETITEMCOUNT: name = "LVM_GETITEMCOUNT"; break;
    case LVM_GETITEMSTATE: name = "LVM_GETITEMSTATE"; break;
    case LVM_GETITEMTEXTA: name = "LVM_GETITEMTEXT"; break;
    default: name = "message " + std::to_string(message);
    }
    return name + " to window " + std::to_string(Handle(window));
}

enum class Sent { Done, Gone, Busy };

// One SendMessageTimeout (the wide form when asked); a transport error is
// noted on stderr as Busy.
Sent SendOnce(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result, const char* next,
              bool wide = false) {
    SetLastError(0);
    if (wide ? SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 10000, result)
             : SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 10000, result))
        return Sent::Done;
    DWORD error = GetLastError();
    if (error == ERROR_INVALID_WINDOW_HANDLE || !IsWindow(window)) return Sent::Gone;
    if (error == 0) error = ERROR_TIMEOUT;  // left unset when the window counts as hung
    if (!IsTransportError(error)) CallFailedWith(MessageName(message, window), error);
    NoteRetry(MessageName(message, window), error, next);
    return Sent::Busy;
}

// A message to a window that must answer: transport errors are tried again,
// anything else ends the run.
void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result, bool wide = false) {
    for (int attempt = 1; attempt < Attempts; ++attempt) {
        Sent sent = SendOnce(window, message, wParam, lParam, result, "trying again", wide);
        if (sent == Sent::Done) return;
        if (sent == Sent::Gone) CallFailedWith(MessageName(message, window), ERROR_INVALID_WINDOW_HANDLE);
        Sleep(200);
    }
    Sent sent = SendOnce(window, message, wParam, lParam, result, "giving up", wide);
    if (sent == Sent::Done) return;
    CallFailedWith(MessageName(message, window), sent == Sent::Gone ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TIMEOUT);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const std::string& what) {
    for (int attempt = 1;; ++attempt) {
        if (PostMessageA(window, message, wParam, lParam)) return;
        DWORD error = GetLastError();
        std::string call = what + " to window " + std::to_string(Handle(window));
        if (!IsTransportError(error) || attempt == Attempts) CallFailedWith(call, error);
        NoteRetry(call, error, "trying again");
        Sleep(200);
    }
}

// The text of a window that must exist.
std::string TextOf(HWND window) {
    char buffer[4096] = {};
    DWORD_PTR length = 0;
    Send(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), &length);
    return buffer;
}

// The text of a window while polling: false when it is gone or busy (the
// poll's next round is the retry).
bool PolledTextOf(HWND window, std::string* text, Sent* outcome = nullptr) {
    char buffer[4096] = {};
    DWORD_PTR length = 0;
    Sent sent = SendOnce(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer), &length,
                         "asking again on the next poll");
    if (outcome) *outcome = sent;
    if (sent != Sent::Done) return false;
    *text = buffer;
    return true;
}

// The class name, or "" for a window that is gone.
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

int WaitTimedOut(const std::string& what, int timeoutMs) {
    std::fprintf(stderr, "tillory_drive: no %s within %d ms\n", what.c_str(), timeoutMs);
    return NoAnswer;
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
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            if (!IsWindowVisible(window)) return TRUE;
            if (s->className != "-" && ClassOf(window) != s->className) return TRUE;
            std::string title;
            if (!PolledTextOf(window, &title) || !TitleMatches(s->title, title)) return TRUE;  // gone or another
            s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool IsMessageBox(HWND window) { return ClassOf(window) == "#32770" && GetDlgItem(window, 0xFFFF) != nullptr; }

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
        if (!GetWindowRect(child, &r)) CallFailedWith("GetWindowRect of a child", GetLastError());
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        std::printf("%d\t%s\t0x%08lx\t%ld %ld %ld %ld\t%s\t%lu\n", GetDlgCtrlID(child), ClassOf(child).c_str(),
                    static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE)), r.left, r.top, r.right - r.left,
                    r.bottom - r.top, OneLine(TextOf(child)).c_str(), Handle(child));
    }
}

// A list view of another process: its rows, each as "checked" or "unchecked"
// and the texts of its columns, read through memory in that process
// (list view messages carry pointers, which are not marshalled).
std::vector<std::string> ListViewRows(HWND list, int columns) {
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) CallFailedWith("OpenProcess of the list view's program", GetLastError());
    const SIZE_T textSize = 1024;
    char* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(LVITEMA) + textSize, MEM_COMMIT, PAGE_READWRITE));
    if (!remote) CallFailedWith("VirtualAllocEx in the list view's program", GetLastError());
    DWORD_PTR count = 0, state = 0, length = 0;
    Send(list, LVM_GETITEMCOUNT, 0, 0, &count);
    std::vector<std::string> rows;
    for (DWORD_PTR i = 0; i < count; ++i) {
        Send(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK, &state);
        std::string row = ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? "checked" : "unchecked";
        for (int c = 0; c < columns; ++c) {
            LVITEMA item = {};
            item.iSubItem = c;
            item.pszText = remote + sizeof(LVITEMA);
            item.cchTextMax = static_cast<int>(textSize);
            char text[1024] = {};
            SIZE_T moved = 0;
            if (!WriteProcessMemory(process, remote, &item, sizeof item, &moved) || moved != sizeof item)
                CallFailedWith("WriteProcessMemory", GetLastError());
            Send(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(remote), &length);
            if (!ReadProcessMemory(process, remote + sizeof(LVITEMA), text, textSize - 1, &moved))
                CallFailedWith("ReadProcessMemory", GetLastError());
            row += "\t" + OneLine(text);
        }
        rows.push_back(row);
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return rows;
}
}  // namespace

// With TILLORY_DRIVE_STARTED set to a file name, the driver makes that file
// first thing, so the caller can tell a run that never started from one
// that failed.
void NoteStart() {
    const char* mark = std::getenv("TILLORY_DRIVE_STARTED");
    if (!mark || !*mark) return;
    HANDLE file = CreateFileA(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) CallFailedWith(std::string("CreateFile ") + mark, GetLastError());
    CloseHandle(file);
}

int main(int argc, char** argv) {
    NoteStart();
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    auto need = [&](int count) { return argc >= 2 + count; };

    if (command == "wait-window" && need(2)) {
        std::vector<HWND> found;
        int timeout = Milliseconds(argc, argv, 4, 20000);
        bool ok = WaitFor(timeout, [&] {
            found = TopWindows(argv[2], argv[3]);
            return !found.empty();
        });
        if (!ok) return WaitTimedOut(std::string("window ") + argv[2] + " '" + argv[3] + "'", timeout);
        std::printf("%lu\n", Handle(found[0]));
        return 0;
    }
    if (command == "windows" && need(2)) {
        for (HWND w : TopWindows(argv[2], argv[3])) {
            std::string title;
            if (!PolledTextOf(w, &title)) continue;  // closed meanwhile
            std::printf("%lu\t%s\t%s\n", Handle(w), ClassOf(w).c_str(), OneLine(title).c_str());
        }
        return 0;
    }
    if (command == "wait-dialog") {
        // A dialog (not a message box) that has control ID, when given.
        int id = argc > 2 ? std::atoi(argv[2]) : 0;
        int timeout = Milliseconds(argc, argv, 3, 20000);
        HWND dialog = nullptr;
        bool ok = WaitFor(timeout, [&] {
            for (HWND w : TopWindows("#32770", "-"))
                if (!IsMessageBox(w) && (id == 0 || GetDlgItem(w, id))) {
                    dialog = w;
                    return true;
                }
            return false;
        });
        if (!ok) return WaitTimedOut("dialog with control " + std::to_string(id), timeout);
        std::printf("%lu\n", Handle(dialog));
        return 0;
    }
    if (command == "wait-message-box") {
        int timeout = Milliseconds(argc, argv, 2, 20000);
        HWND box = nullptr;
        std::string caption, text;
        bool ok = WaitFor(timeout, [&] {
            for (HWND w : TopWindows("#32770", "-"))
                if (IsMessageBox(w) && PolledTextOf(w, &caption) && PolledTextOf(GetDlgItem(w, 0xFFFF), &text)) {
                    box = w;
                    return true;
                }
            return false;
        });
        if (!ok) return WaitTimedOut("message box", timeout);
        std::printf("%lu\t%s\t%s\n", Handle(box), OneLine(caption).c_str(), OneLine(text).c_str());
        return 0;
    }
    if (command == "wait-gone" && need(1)) {
        HWND window = ParseWindow(argv[2]);
        int timeout = Milliseconds(argc, argv, 3, 20000);
        if (!WaitFor(timeout, [&] { return !IsWindow(window); }))
            return WaitTimedOut(std::string("end of window ") + argv[2], timeout);
        return 0;
    }
    if (command == "wait-text" && need(2)) {
        HWND window = ExistingWindow(argv[2]);
        int timeout = Milliseconds(argc, argv, 4, 20000);
        std::string last;
        bool ok = WaitFor(timeout, [&] {
            Sent sent;
            if (PolledTextOf(window, &last, &sent)) return last == argv[3];
            if (sent == Sent::Gone) CallFailedWith(std::string("window ") + argv[2], ERROR_INVALID_WINDOW_HANDLE);
            return false;
        });
        if (!ok)
            return WaitTimedOut("text '" + std::string(argv[3]) + "' (last '" + OneLine(last) + "')", timeout);
        return 0;
    }
    if (command == "text" && need(1)) {
        std::printf("%s\n", OneLine(TextOf(ExistingWindow(argv[2]))).c_str());
        return 0;
    }
    if (command == "item" && need(2)) {
        // A probe: a missing control is an answer (exit 1), not a failure.
        HWND dialog = ExistingWindow(argv[2]);
        HWND item = GetDlgItem(dialog, std::atoi(argv[3]));
        if (!item) {
            if (!IsWindow(dialog)) CallFailedWith(std::string("window ") + argv[2], ERROR_INVALID_WINDOW_HANDLE);
            std::fprintf(stderr, "tillory_drive: window %s has no control %s\n", argv[2], argv[3]);
            return NoAnswer;
        }
        std::printf("%lu\n", Handle(item));
        return 0;
    }
    if (command == "item-text" && need(2)) {
        HWND item = ExistingItem(ExistingWindow(argv[2]), std::atoi(argv[3]));
        std::printf("%s\n", OneLine(TextOf(item)).c_str());
        return 0;
    }
    if (command == "list-items" && need(2)) {
        HWND item = ExistingItem(ExistingWindow(argv[2]), std::atoi(argv[3]));
        DWORD_PTR count = 0;
        Send(item, LB_GETCOUNT, 0, 0, &count);
        if (static_cast<LRESULT>(count) == LB_ERR)
            Refuse("control " + std::string(argv[3]) + " is not a list box");
        for (DWORD_PTR i = 0; i < count; ++i) {
            // Wine passes only the first character of an ANSI LB_GETTEXT between
            // processes; the wide form arrives whole.
            wchar_t wide[1024] = {};
            DWORD_PTR length = 0;
            Send(item, LB_GETTEXTLEN, i, 0, &length, true);
            if (length >= 1024) Refuse("list item " + std::to_string(i) + " is too long to read");
            Send(item, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide), &length, true);
            char text[4096] = {};
            WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
            std::printf("%s\n", OneLine(text).c_str());
        }
        return 0;
    }
    if (command == "select" && need(3)) {
        HWND item = ExistingItem(ExistingWindow(argv[2]), std::atoi(argv[3]));
        int index = std::atoi(argv[4]);
        DWORD_PTR result = 0;
        Send(item, LB_SETCURSEL, index, 0, &result);
        // -1 (no selection) answers LB_ERR as well.
        if (index != -1 && static_cast<LRESULT>(result) == LB_ERR)
            Refuse("list box " + std::string(argv[3]) + " has no item " + argv[4]);
        return 0;
    }
    if (command == "choose" && need(3)) {
        // A drop list's item chosen as the user would: selected, then its owner told.
        HWND dialog = ExistingWindow(argv[2]);
        int id = std::atoi(argv[3]);
        HWND item = ExistingItem(dialog, id);
        DWORD_PTR result = 0;
        Send(item, CB_SETCURSEL, std::atoi(argv[4]), 0, &result);
        if (static_cast<LRESULT>(result) == CB_ERR)
            Refuse("drop list " + std::string(argv[3]) + " has no item " + argv[4]);
        Post(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(item), "CBN_SELCHANGE");
        return 0;
    }
    if (command == "set-text" && need(3)) {
        HWND item = ExistingItem(ExistingWindow(argv[2]), std::atoi(argv[3]));
        DWORD_PTR result = 0;
        Send(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]), &result);
        if (!result) Refuse("control " + std::string(argv[3]) + " refused WM_SETTEXT");
        return 0;
    }
    if (command == "controls" && need(1)) {
        ListControls(ExistingWindow(argv[2]));
        return 0;
    }
    if (command == "menu" && need(1)) {
        // Wine keeps a menu's items in the owning process: there this lists
        // nothing and fails, while Windows answers across processes.
        HMENU menu = GetMenu(ExistingWindow(argv[2]));
        if (!menu || GetMenuItemCount(menu) <= 0) {
            std::fprintf(stderr, "tillory_drive: the menu of window %s is not readable from here\n", argv[2]);
            return NoAnswer;
        }
        ListMenu(menu, "");
        return 0;
    }
    if (command == "menu-resource" && need(2)) {
        // The menu resource as built into an executable (its initial state).
        HMODULE module = LoadLibraryExA(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!module) CallFailedWith(std::string("LoadLibraryEx ") + argv[2], GetLastError());
        HMENU menu = LoadMenuA(module, argv[3]);
        if (!menu) CallFailedWith(std::string("LoadMenu ") + argv[3], GetLastError());
        ListMenu(menu, "");
        DestroyMenu(menu);
        FreeLibrary(module);
        return 0;
    }
    if (command == "command" && need(2)) {
        // Posted, so a command that opens a modal dialog does not block the driver.
        Post(ExistingWindow(argv[2]), WM_COMMAND, std::atoi(argv[3]), 0, "WM_COMMAND");
        return 0;
    }
    if (command == "click" && need(2)) {
        HWND dialog = ExistingWindow(argv[2]);
        int id = std::atoi(argv[3]);
        HWND button = ExistingItem(dialog, id);
        Post(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button), "BN_CLICKED");
        return 0;
    }
    if (command == "press" && need(2)) {
        // A real click of the button (radio and check boxes change their state).
        HWND button = ExistingItem(ExistingWindow(argv[2]), std::atoi(argv[3]));
        Post(button, BM_CLICK, 0, 0, "BM_CLICK");
        return 0;
    }
    if (command == "chars" && need(2)) {
        HWND window = ExistingWindow(argv[2]);
        for (const char* p = argv[3]; *p; ++p) Post(window, WM_CHAR, static_cast<unsigned char>(*p), 1, "WM_CHAR");
        return 0;
    }
    if (command == "key" && need(2)) {
        HWND window = ExistingWindow(argv[2]);
        WPARAM vk = std::strtoul(argv[3], nullptr, 0);
        UINT scan = MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC);
        Post(window, WM_KEYDOWN, vk, 1 | (scan << 16), "WM_KEYDOWN");
        Post(window, WM_KEYUP, vk, 1 | (scan << 16) | 0xC0000000u, "WM_KEYUP");
        return 0;
    }
    if (command == "rect" && need(1)) {
        RECT r;
        if (!GetWindowRect(ParseWindow(argv[2]), &r)) CallFailedWith("GetWindowRect", GetLastError());
        std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        return 0;
    }
    if (command == "client-origin" && need(1)) {
        POINT p = {0, 0};
        if (!ClientToScreen(ExistingWindow(argv[2]), &p)) CallFailedWith("ClientToScreen", GetLastError());
        std::printf("%ld %ld\n", p.x, p.y);
        return 0;
    }
    if (command == "state" && need(1)) {
        HWND window = ExistingWindow(argv[2]);
        std::printf("visible=%d iconic=%d zoomed=%d enabled=%d foreground=%d\n", IsWindowVisible(window) ? 1 : 0,
                    IsIconic(window) ? 1 : 0, IsZoomed(window) ? 1 : 0, IsWindowEnabled(window) ? 1 : 0,
                    GetForegroundWindow() == window ? 1 : 0);
        return 0;
    }
    if (command == "show" && need(2)) {
        // Nonzero when the request reached the window's thread.
        if (!ShowWindowAsync(ExistingWindow(argv[2]), std::atoi(argv[3])))
            CallFailedWith("ShowWindowAsync", GetLastError());
        return 0;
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
        HWND list = ExistingItem(ExistingWindow(argv[2]), std::atoi(argv[3]));
        for (const std::string& row : ListViewRows(list, std::atoi(argv[4]))) std::printf("%s\n", row.c_str());
        return 0;
    }
    return Usage();
}
