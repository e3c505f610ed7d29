// The contents of every table dialog: headers, control lists and the
// item-list table that points at them.
#include "win_base/build_settings.h"
#include "window_kit/dialogs/dialog_entries.h"
#include "window_kit/dialogs/dialog_ids.h"

const wchar_t EmptyTableText[1] = {0};

namespace {

constexpr DWORD CaptionStyle = 0x80C00000;         // WS_POPUP | WS_CAPTION
constexpr DWORD BorderStyle = 0x80800000;          // WS_POPUP | WS_BORDER
// Windows shows a modal dialog itself, but one made by a CreateDialog call stays hidden until
// shown unless its style has WS_VISIBLE.
constexpr DWORD VisibleCaptionStyle = 0x90C00000;  // ... | WS_VISIBLE
constexpr DWORD FindStyle = 0x90C80000;            // ... | WS_VISIBLE | WS_SYSMENU

constexpr DWORD LabelStyle = 0x10000000;
// SS_CENTER makes this a Label to KindOf, and FitText lets those grow down only, so the text stays
// centred on the same line.
constexpr DWORD CentredLabelStyle = 0x10000001;
// A label the program fills with the user's text (an account name) shows it
// as it is (SS_NOPREFIX): an "&" in it is no Alt letter.
constexpr DWORD CentredTextStyle = CentredLabelStyle | SS_NOPREFIX;
// Right-aligned texts keep their width too, which holds their right edge beside the box they name.
constexpr DWORD RightLabelStyle = 0x10010002;
constexpr DWORD TabLabelStyle = 0x10010000;
constexpr DWORD IconStyle = 0x10000003;
constexpr DWORD RuleStyle = 0x10000007;
constexpr DWORD MarkerStyle = 0x10000006;
constexpr DWORD PushStyle = 0x10000000;
// The same number as CentredLabelStyle: the low bits are read by the control's class, so a style
// here belongs with one class only. RuleStyle and GroupStyle are such a pair as well.
constexpr DWORD DefaultStyle = 0x10000001;
constexpr DWORD CheckStyle = 0x10010003;  // WS_TABSTOP: Tab reaches what a user can change
// BS_RADIOBUTTON, not the automatic kind: a click marks nothing by itself, so the dialog's
// procedure must set and clear the marks.
constexpr DWORD RadioStyle = 0x10010004;
constexpr DWORD GroupStyle = 0x10000007;
// Text boxes scroll (ES_AUTOHSCROLL, and ES_AUTOVSCROLL for memos): without it
// a box takes only what fits its width, so an 88-character account name, say,
// could not be typed and wider letters were silently refused.  Every password
// entry is masked.
constexpr DWORD EditStyle = 0x10810080;
constexpr DWORD PasswordStyle = 0x108100A0;
// ES_WANTRETURN is in it, so Enter in a memo starts a new line rather than pressing a button.
constexpr DWORD MemoStyle = 0x10811044;
// LBS_SORT is not in it, so rows stay in the order they are added; the backup list, newest first,
// rests on that.
constexpr DWORD ListStyle = 0x10A10001;
constexpr DWORD LinkStyle = 0x10010000;

const wchar_t Static[] = L"STATIC";
const wchar_t Button[] = L"BUTTON";
const wchar_t Edit[] = L"EDIT";
const wchar_t ListBox[] = L"LISTBOX";
// Must be the class name RegisterHotLinkClass registers; until that has run, a dialog with this
// control cannot be created.
const wchar_t HotLink[] = L"HotLinkText";

constexpr const wchar_t* E = EmptyTableText;

// Takes id, style and class first, while the entry itself starts with its place; the helpers below
// fix style and class for their kind.
constexpr DialogControlEntry C(WORD id, DWORD style, const wchar_t* cls, const wchar_t* text, WORD x, WORD y,
                               WORD w, WORD h) {
    return DialogControlEntry{x, y, w, h, id, style, cls, text, 0, {}};
}
constexpr DialogControlEntry Label(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, LabelStyle, Static, t, x, y, w, h);
}
constexpr DialogControlEntry Centred(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, CentredLabelStyle, Static, t, x, y, w, h);
}
constexpr DialogControlEntry CentredText(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, CentredTextStyle, Static, t, x, y, w, h);
}
constexpr DialogControlEntry RightLabel(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, RightLabelStyle, Static, t, x, y, w, h);
}
constexpr DialogControlEntry Rule(WORD id, WORD x, WORD y, WORD w, WORD h) {
    return C(id, RuleStyle, Static, E, x, y, w, h);
}
// FitText passes over push buttons, so the width and height given must be enough for the text in
// the dialog's font.
constexpr DialogControlEntry Push(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, PushStyle, Button, t, x, y, w, h);
}
constexpr DialogControlEntry Default(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, DefaultStyle, Button, t, x, y, w, h);
}
constexpr DialogControlEntry Radio(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, RadioStyle, Button, t, x, y, w, h);
}
constexpr DialogControlEntry Check(WORD id, const wchar_t* t, WORD x, WORD y, WORD w, WORD h) {
    return C(id, CheckStyle, Button, t, x, y, w, h);
}
constexpr DialogControlEntry EditBox(WORD id, WORD x, WORD y, WORD w, WORD h) {
    return C(id, EditStyle, Edit, E, x, y, w, h);
}
constexpr DialogControlEntry PasswordBox(WORD id, WORD x, WORD y, WORD w, WORD h) {
    return C(id, PasswordStyle, Edit, E, x, y, w, h);
}
constexpr DialogControlEntry Memo(WORD id, WORD x, WORD y, WORD w, WORD h) {
    return C(id, MemoStyle, Edit, E, x, y, w, h);
}
constexpr DialogControlEntry List(WORD id, WORD x, WORD y, WORD w, WORD h) {
    return C(id, ListStyle, ListBox, E, x, y, w, h);
}
// FreeRoom skips this id, so the marker never limits the room of a text.
constexpr DialogControlEntry Marker() { return C(MarkerControlId, MarkerStyle, Static, E, 0, 0, 1, 1); }
// Its null className stops LayOutDialogAt's walk; a list without it would be read past its end.
constexpr DialogControlEntry End() { return DialogControlEntry{}; }

// The order of a list matters, as LayOutDialogAt walks it beside the windows in creation order.
// The group frame spans 8 to 125 across and 13 to 84 down, around the radios and entry boxes, and
// FreeRoom ignores it for what it encloses.
const DialogControlEntry PrintRangeControls[] = {
    Radio(PrintAllRadioId, L"&All", 15, 31, 23, 12),
    Radio(PrintRangeRadioId, L"&Range", 15, 49, 32, 12),
    Label(2500, L"From:", 54, 50, 23, 9),
    EditBox(PrintFromEditId, 79, 48, 33, 12),
    Label(2501, L"To:", 54, 64, 23, 9),
    EditBox(PrintToEditId, 79, 63, 33, 12),
    Default(IDOK, L"&OK", 29, 96, 31, 14),
    Push(IDCANCEL, L"&Cancel", 76, 96, 31, 14),
    C(2504, GroupStyle, Button, L"Print Range", 8, 13, 117, 71),
    Marker(),
    End(),
};

// The sample file name is what FitText measures. Its label is 140 pixels wide at 96 DPI, and a
// longer name set later does not widen it.
const DialogControlEntry OpenAccountControls[] = {
    Label(2500, L"Account:", 6, 6, 33, 9),
    List(AccountListId, 6, 17, 111, 43),
    Label(2501, L"File Name:", 6, 63, 37, 9),
    Label(AccountFileNameId, L"CHECK1.CKB", 50, 63, 70, 9),
    Default(IDOK, L"&OK", 26, 79, 31, 14),
    Push(IDCANCEL, L"&Cancel", 65, 79, 31, 14),
    Marker(),
    End(),
};

// Id 2110 is a plain text here but a list box in the two account list dialogs, so code for one
// does not carry over to the other.
const DialogControlEntry DeleteVerifyControls[] = {
    CentredText(DeleteVerifyNameId, L"CHECK1.CKB", 8, 19, 107, 9),
    Label(2500, L"Account:", 6, 6, 33, 9),
    Label(2501, L"File Name:", 6, 35, 37, 9),
    Default(IDOK, L"&OK", 26, 50, 31, 14),
    Push(IDCANCEL, L"&Cancel", 65, 50, 31, 14),
    Label(DeleteVerifyFileNameId, L"CHECK1.CKB", 50, 35, 70, 9),
    Label(2502, L"Deletion of this account is permanent.", 5, 79, 101, 18),
    Rule(2503, 5, 72, 102, 2),
    Label(2504, L"Its backup copies in CKdata\\Backup are deleted with it.", 5, 97, 101, 27),
    Marker(),
    End(),
};

// Entry for entry the same as OpenAccountControls, but a list of its own: a change to the common
// look has to be made in both.
const DialogControlEntry DeleteAccountControls[] = {
    Label(2500, L"Account:", 6, 6, 33, 9),
    List(AccountListId, 6, 17, 111, 43),
    Label(2501, L"File Name:", 6, 63, 37, 9),
    Label(AccountFileNameId, L"CHECK1.CKB", 50, 63, 70, 9),
    Default(IDOK, L"&OK", 26, 79, 31, 14),
    Push(IDCANCEL, L"&Cancel", 65, 79, 31, 14),
    Marker(),
    End(),
};

const DialogControlEntry CreateNameControls[] = {
    Label(2500, L"Checking Account Name:", 16, 6, 80, 9),
    EditBox(EntryEditId, 5, 18, 111, 12),
    Default(IDOK, L"&OK", 26, 38, 31, 14),
    Push(IDCANCEL, L"&Cancel", 65, 38, 31, 14),
    Label(2501, L"Enter a name for this checking account.  Examples:  Tom's Checking, State Bank.", 5, 69, 111,
          27),
    Rule(2502, 5, 62, 111, 2),
    Marker(),
    End(),
};

// The "$" is a text of its own before the box, so it is no part of what the box returns. With
// these places at 96 DPI its room ends at 63, one pixel before the box.
const DialogControlEntry CreateBalanceControls[] = {
    Label(2502, L"$", 25, 20, 4, 9),
    Label(2500, L"Ending Balance:", 25, 6, 55, 9),
    EditBox(EntryEditId, 32, 18, 42, 12),
    Default(IDOK, L"&OK", 21, 38, 31, 14),
    Push(IDCANCEL, L"&Cancel", 60, 38, 31, 14),
    Label(2501, L"Enter the ending balance from your last statement for this checking account.", 5, 69, 101, 27),
    Rule(2503, 5, 62, 102, 2),
    Marker(),
    End(),
};

// FitText measures the hint with its format part, so a version without that part takes no more
// room.
const DialogControlEntry CreateDateControls[] = {
    Label(2500, L"Date:", 46, 6, 19, 9),
    EditBox(EntryEditId, 38, 18, 32, 12),
    Default(IDOK, L"&OK", 21, 38, 31, 14),
    Push(IDCANCEL, L"&Cancel", 60, 38, 31, 14),
    Label(CreateDateHintId,
          L"Enter the date from your last statement for this checking account.  Format:  MM/DD/YY ", 5, 63, 101,
          27),
    Rule(2503, 5, 58, 102, 2),
    Marker(),
    End(),
};

// No control stands above 116, which leaves the top 232 pixels free at 96 DPI. Quit is IDCANCEL,
// so Escape sends the same command as the button.
const DialogControlEntry IntroControls[] = {
    Push(CreateNewAccountButtonId, L"Create &New Account", 11, 116, 148, 14),
    Push(OpenExistingAccountButtonId, L"&Open Existing Account", 11, 134, 148, 14),
    Default(OpenRecentAccountButtonId, L"Open Most &Recently Used Account", 11, 152, 148, 14),
    Push(IDCANCEL, L"&Quit", 68, 170, 34, 14),
    Marker(),
    End(),
};

// The one button is both IDCANCEL and the default, so Enter and Escape alike cancel. The account
// name is empty in the table and so is never fitted.
const DialogControlEntry PrintingControls[] = {
    Centred(2500, L"Sending", 0, 10, 100, 9),
    CentredText(PrintingAccountTextId, E, 0, 20, 100, 9),
    Centred(2501, L"to print spooler.", 0, 30, 100, 9),
    Default(IDCANCEL, L"Cancel", 34, 50, 32, 14),
    Marker(),
    End(),
};

// The icon's text is its resource name, by which LayOutDialogAt loads it again when it works from
// the table; its 16 units are 32 pixels at 96 DPI. The link's entry holds just the words shown,
// while its target goes in by HotLinkSetTarget.
const DialogControlEntry AboutControls[] = {
    C(2500, IconStyle, Static, L"CheckIcon", 60, 17, 16, 16),
    Centred(2501, L"Tillory", 0, 41, 137, 9),
    Centred(2502, L"Version 1.0", 22, 51, 94, 9),
    Centred(2503, TILLORY_WIDEN(TILLORY_RIGHTS_NOTICE), 13, 75, 112, 9),
    Centred(2505, TILLORY_WIDEN(TILLORY_MAKER_NAME), 22, 90, 94, 9),
    Centred(2506, TILLORY_WIDEN(TILLORY_MAKER_STREET), 22, 100, 94, 9),
    Centred(2507, TILLORY_WIDEN(TILLORY_MAKER_TOWN), 22, 110, 94, 9),
    C(AboutLinkId, LinkStyle, HotLink, TILLORY_WIDEN(TILLORY_ABOUT_LINK_TEXT), 17, 128, 104, 8),
    Default(IDOK, L"&OK", 48, 149, 42, 14),
    Marker(),
    End(),
};

const DialogControlEntry BalanceControls[] = {
    Label(2502, L"$", 25, 20, 4, 9),
    Label(2500, L"Current Balance:", 28, 6, 55, 9),
    EditBox(EntryEditId, 32, 18, 47, 12),
    Default(IDOK, L"&OK", 21, 38, 31, 14),
    Push(IDCANCEL, L"&Cancel", 60, 38, 31, 14),
    Label(2501, L"Enter the current (ending) balance from your checking account bank statement.", 5, 69, 101, 26),
    Rule(2503, 5, 62, 102, 2),
    Marker(),
    End(),
};

// The hint and the rule share id 2502. GetDlgItem would find the hint for both, so LayOutDialogAt
// tells them apart by their order, which must stay the order of creation.
const DialogControlEntry RenameControls[] = {
    Label(2500, L"Current Name:", 5, 6, 80, 9),
    CentredText(RenameOldNameId, L"Old Name", 5, 17, 111, 12),
    Label(2501, L"New Name:", 5, 33, 80, 9),
    EditBox(RenameNewNameId, 5, 43, 111, 12),
    Default(IDOK, L"&OK", 26, 64, 31, 14),
    Push(IDCANCEL, L"&Cancel", 65, 64, 31, 14),
    Label(2502, L"Enter a new name for this checking account.", 5, 93, 101, 27),
    Rule(2502, 5, 86, 102, 2),
    Marker(),
    End(),
};

const DialogControlEntry AccountChoiceControls[] = {
    Push(CreateNewAccountButtonId, L"Create &New Account", 11, 11, 148, 14),
    Default(OpenExistingAccountButtonId, L"&Open Existing Account", 11, 32, 148, 14),
    Push(IDCANCEL, L"&Quit", 68, 53, 34, 14),
    Marker(),
    End(),
};

// The hint names the limit of 8 characters, but nothing in the table sets one on the box.
const DialogControlEntry CreatePasswordControls[] = {
    Centred(2500, L"Enter Password:", 23, 6, 64, 9),
    PasswordBox(PasswordEditId, 25, 18, 60, 12),
    Default(IDOK, L"&OK", 18, 38, 30, 14),
    Push(IDCANCEL, L"&Cancel", 58, 38, 30, 14),
    Label(2501, L"Your password needs to be between 1 to 8 characters long.", 5, 69, 100, 27),
    Rule(2502, 5, 62, 100, 2),
    Marker(),
    End(),
};

const DialogControlEntry ConfirmPasswordControls[] = {
    Centred(2500, L"Re-enter Password:", 5, 6, 100, 9),
    PasswordBox(PasswordEditId, 25, 18, 60, 12),
    Default(IDOK, L"&OK", 18, 38, 30, 14),
    Push(IDCANCEL, L"&Cancel", 58, 38, 30, 14),
    Marker(),
    End(),
};

const DialogControlEntry PasswordControls[] = {
    Centred(2500, L"Enter Password:", 23, 6, 64, 9),
    PasswordBox(PasswordEditId, 25, 18, 60, 12),
    Default(IDOK, L"&OK", 18, 38, 30, 14),
    Push(IDCANCEL, L"&Cancel", 58, 38, 30, 14),
    Marker(),
    End(),
};

// A dialog ended with IDRETRY counts as not confirmed in ShowTableDialog, which takes IDOK alone.
const DialogControlEntry PasswordIncorrectControls[] = {
    Default(IDRETRY, L"&Retry", 12, 38, 36, 14),
    Push(IDCANCEL, L"&Quit", 58, 38, 36, 14),
    Label(2500, L"The password you entered is not correct.", 5, 6, 100, 27),
    Marker(),
    End(),
};

// The prompt is 18 units high against 9 in PasswordControls, so the box, the buttons and the
// dialog's height are each 10 more: 28, 48 and 69 against 18, 38 and 59.
const DialogControlEntry RemovePasswordControls[] = {
    Label(2500, L"To remove password protection, enter your password:", 5, 6, 110, 18),
    PasswordBox(PasswordEditId, 25, 28, 60, 12),
    Default(IDOK, L"&OK", 18, 48, 30, 14),
    Push(IDCANCEL, L"&Cancel", 58, 48, 30, 14),
    Marker(),
    End(),
};

// The second label and box are the first pair moved down by 27 units, and the buttons stand 27
// lower than in PasswordControls.
const DialogControlEntry ChangePasswordControls[] = {
    Centred(2500, L"Old Password:", 23, 6, 64, 9),
    PasswordBox(PasswordEditId, 25, 18, 60, 12),
    Centred(2501, L"New Password:", 23, 33, 64, 9),
    PasswordBox(NewPasswordEditId, 25, 45, 60, 12),
    Default(IDOK, L"&OK", 18, 65, 30, 14),
    Push(IDCANCEL, L"&Cancel", 58, 65, 30, 14),
    Marker(),
    End(),
};

const DialogControlEntry ConfirmNewPasswordControls[] = {
    Centred(2500, L"Re-enter New Password:", 5, 6, 100, 9),
    PasswordBox(PasswordEditId, 25, 18, 60, 12),
    Default(IDOK, L"&OK", 18, 38, 30, 14),
    Push(IDCANCEL, L"&Cancel", 58, 38, 30, 14),
    Marker(),
    End(),
};

// At 96 DPI the whole-word box is 130 pixels wide; 17 go to the check mark, so a text up to 113
// keeps that width. A wider one may grow right to 273, one pixel before Cancel.
const DialogControlEntry FindControls[] = {
    Label(2500, L"Fi&nd what:", 3, 6, 33, 9),
    EditBox(FindWhatEditId, 36, 5, 96, 10),
    Check(WholeWordCheckId, L"Match &whole word only ", 3, 21, 65, 10),
    Check(MatchCaseCheckId, L"Match &case ", 3, 34, 39, 10),
    Default(IDOK, L"&Find Next", 137, 4, 37, 12),
    Push(IDCANCEL, L"Cancel", 137, 19, 37, 12),
    Marker(),
    End(),
};

// The boxes count up in the order of the texts, 2320 for text 0 to 2326 for text 6, so a box put
// in between shifts the ids after it. The "%" is a static beside the rate's box and no part of its
// text.
const DialogControlEntry AccountInfoControls[] = {
    RightLabel(2500, L"Financial Institution:", 3, 12, 50, 8),
    EditBox(AccountInfoFirstEditId, 56, 10, 124, 12),
    RightLabel(2501, L"Address:", 3, 25, 50, 8),
    Memo(AccountInfoFirstEditId + 1, 56, 25, 124, 36),
    RightLabel(2502, L"Phone:", 3, 62, 50, 8),
    EditBox(AccountInfoFirstEditId + 2, 56, 60, 124, 12),
    RightLabel(2503, L"Account #:", 3, 76, 50, 8),
    EditBox(AccountInfoFirstEditId + 3, 56, 74, 124, 12),
    RightLabel(2504, L"Account Type:", 3, 90, 50, 8),
    EditBox(AccountInfoFirstEditId + 4, 56, 88, 124, 12),
    RightLabel(2505, L"Interest Rate:", 3, 104, 50, 8),
    EditBox(AccountInfoFirstEditId + 5, 56, 102, 30, 12),
    C(2507, TabLabelStyle, Static, L"%", 89, 104, 9, 8),
    RightLabel(2506, L"Notes:", 3, 116, 50, 8),
    Memo(AccountInfoFirstEditId + 6, 56, 116, 124, 36),
    Push(IDOK, L"&OK", 57, 158, 31, 14),
    Push(IDCANCEL, L"&Cancel", 95, 158, 31, 14),
    Marker(),
    End(),
};

// The backups of the open account, newest first; tab stops set by the dialog.
const DialogControlEntry RestoreBackupControls[] = {
    Label(2500, L"Choose the backup to restore:", 6, 6, 200, 9),
    C(BackupListId, ListStyle | 0x80, ListBox, E, 6, 18, 208, 92),  // LBS_USETABSTOPS
    Default(IDOK, L"&Restore", 62, 114, 40, 14),
    Push(IDCANCEL, L"&Cancel", 118, 114, 40, 14),
    Marker(),
    End(),
};

// Width and height are those of the client area in table units: 136 by 119 is 272 by 238 pixels at
// 96 DPI.
constexpr DialogHeader H(DWORD style, WORD width, WORD height, const wchar_t* title) {
    return DialogHeader{style, 0, 0, 0, width, height, E, E, title, 0, E};
}

// Rows stand in the order of DialogIndex, which picks them directly. A row left out would still
// compile, but it would shift the later dialogs and leave the last header all zero.
const DialogHeader Headers[DialogCount] = {
    H(CaptionStyle, 136, 119, L"Print Range"),
    H(CaptionStyle, 122, 99, L"Open Existing Account"),
    H(CaptionStyle, 122, 126, L"Delete Account Verification"),
    H(CaptionStyle, 122, 99, L"Delete Existing Account"),
    H(CaptionStyle, 122, 99, L"Create New Account"),
    H(CaptionStyle, 112, 99, L"Create New Account"),
    H(CaptionStyle, 112, 90, L"Create New Account"),
    H(BorderStyle, 170, 190, E),
    H(VisibleCaptionStyle, 100, 76, L"Printing"),
    H(CaptionStyle, 139, 175, L"About"),
    H(CaptionStyle, 112, 99, L"Balance Checkbook"),
    H(CaptionStyle, 122, 114, L"Rename Account"),
    H(CaptionStyle, 170, 76, L"Account"),
    H(CaptionStyle, 111, 89, L"Create Password"),
    H(CaptionStyle, 111, 59, L"Confirm Password"),
    H(CaptionStyle, 111, 59, L"Password"),
    H(CaptionStyle, 111, 59, L"Password Incorrect"),
    H(CaptionStyle, 121, 69, L"Remove Password"),
    H(CaptionStyle, 111, 90, L"Change Password"),
    H(CaptionStyle, 111, 59, L"Confirm New Password"),
    H(FindStyle, 177, 51, L"Find"),
    H(CaptionStyle, 185, 180, L"Checking Account Info"),
    H(CaptionStyle, 220, 134, L"Restore from Backup"),
};

// Written once at main-window creation, read by every show call.
const DialogControlEntry* DialogItemList[DialogCount];

}  // namespace

// Copies pointers only, so a second call changes nothing. Before the first one each slot is null,
// and LayOutDialogAt returns with nothing done.
void FillDialogItemList() {
    // The same order as Headers: slot 20 must hold FindControls because DLG_FIND is 20.
    static const DialogControlEntry* const lists[DialogCount] = {
        PrintRangeControls,
        OpenAccountControls,
        DeleteVerifyControls,
        DeleteAccountControls,
        CreateNameControls,
        CreateBalanceControls,
        CreateDateControls,
        IntroControls,
        PrintingControls,
        AboutControls,
        BalanceControls,
        RenameControls,
        AccountChoiceControls,
        CreatePasswordControls,
        ConfirmPasswordControls,
        PasswordControls,
        PasswordIncorrectControls,
        RemovePasswordControls,
        ChangePasswordControls,
        ConfirmNewPasswordControls,
        FindControls,
        AccountInfoControls,
        RestoreBackupControls,
    };
    for (int i = 0; i < DialogCount; ++i) DialogItemList[i] = lists[i];
}

// Headers is constant, so this answers even before FillDialogItemList has run.
const DialogHeader* DialogHeaderAt(int index) {
    if (index < 0 || index >= DialogCount) return nullptr;
    return &Headers[index];
}

const DialogControlEntry* DialogItemListAt(int index) {
    if (index < 0 || index >= DialogCount) return nullptr;
    return DialogItemList[index];
}
