// Labels show their underlined letter (no SS_NOPREFIX where the text carries
// an "&"), no letter serves two controls of one dialog, and Alt+letter moves
// the focus to the labelled control.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "workflows/import_dialogs.h"
#include "shell/main_window.h"
#include "window_kit/dialogs/dialog_entries.h"
#include "workflow_fixture.h"

namespace {
// The letter after a single "&", in lower case; 0 when there is none.
char Mnemonic(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

struct Control {
    std::string className, text;
    DWORD style;
};

// What is wrong with the mnemonics of one dialog's controls; empty when nothing.
std::vector<std::string> MnemonicFaults(const std::vector<Control>& controls, char sharedOnPurpose = 0) {
    std::vector<std::string> faults;
    std::map<char, std::string> owners;
    for (const Control& c : controls) {
        char letter = Mnemonic(c.text);
        if (!letter) continue;
        bool isStatic = c.className == "static";
        if (isStatic && (c.style & SS_NOPREFIX)) faults.push_back("\"" + c.text + "\" shows its & literally");
        auto known = owners.find(letter);
        if (known != owners.end() && letter != sharedOnPurpose)
            faults.push_back("\"" + c.text + "\" and \"" + known->second + "\" share " + letter);
        owners[letter] = c.text;
    }
    return faults;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Narrow(const wchar_t* text) {
    std::string narrow;
    for (; text && *text; ++text) narrow += static_cast<char>(*text);
    return narrow;
}

std::vector<Control> ChildrenOf(HWND dialog) {
    std::vector<Control> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {}, text[256] = {};
        GetClassNameA(child, name, sizeof name);
        GetWindowTextA(child, text, sizeof text);
        controls.push_back({Lower(name), text, static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE))});
    }
    return controls;
}
}  // namespace

using DialogMnemonics = WorkflowTest;

TEST_F(DialogMnemonics, EveryTableDialogShowsItsLettersOncePerDialog) {
    for (int index = 0; index < DialogCount; ++index) {
        SCOPED_TRACE(index);
        const DialogControlEntry* entry = DialogItemListAt(index);
        ASSERT_NE(entry, nullptr);
        std::vector<Control> controls;
        for (; entry->className; ++entry)
            controls.push_back({Lower(Narrow(entry->className)), Narrow(entry->text), entry->style});
        // Find's "&Find what:" and "&Find Next" are its fixed texts: Alt+F
        // goes from one to the other.
        for (const std::string& fault : MnemonicFaults(controls, index == DLG_FIND ? 'f' : 0))
            ADD_FAILURE() << fault;
    }
}

TEST_F(DialogMnemonics, TheImportColumnStepUnderlinesOneLetterPerFieldAndAltLetterGoesThere) {
    std::vector<Control> controls;
    std::vector<std::string> moves;  // where each label's Alt+letter left the focus
    answers.HandleNextDialog(OnceActive([&controls, &moves](HWND dialog) {
        controls = ChildrenOf(dialog);
        for (int id = MappingDateId; id <= MappingNumberId; ++id) {
            // The label is the control before its drop list.
            HWND label = GetWindow(GetDlgItem(dialog, id), GW_HWNDPREV);
            char text[64] = {};
            GetWindowTextA(label, text, sizeof text);
            char letter = Mnemonic(text);
            SetFocus(GetDlgItem(dialog, IDOK));
            MSG alt = {GetFocus(), WM_SYSCHAR, static_cast<WPARAM>(letter), 0x20000000, 0, {0, 0}};
            IsDialogMessageA(dialog, &alt);
            HWND focus = GetFocus();
            moves.push_back(std::string(text) + (focus == GetDlgItem(dialog, id)
                                                     ? " -> its list"
                                                     : " -> id " + std::to_string(GetDlgCtrlID(focus))));
        }
        DialogAnswerer::Click(dialog, IDCANCEL);
    }));
    CsvColumnsArgs args;
    args.headings = {"When", "Who", "Out", "In", "Ref"};
    args.sample = {"1/2/26", "Shop", "5.00", "", "7"};
    EXPECT_FALSE(AskCsvColumns(args).confirmed);
    ASSERT_FALSE(controls.empty()) << "the column step was not shown";
    for (const std::string& fault : MnemonicFaults(controls)) ADD_FAILURE() << fault;
    ASSERT_EQ(moves.size(), 6u);
    for (const std::string& move : moves) EXPECT_NE(move.find(" -> its list"), std::string::npos) << move;
}
