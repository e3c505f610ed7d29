#include "win/window_kit/expected_dialogs.h"

#include "win_base/build_settings.h"

namespace {
constexpr uint32_t kLabel = 0x10000000, kCentred = 0x10000001, kCentredText = 0x10000081, kRight = 0x10010002,
                   kTab = 0x10010000, kIcon = 0x10000003, kRule = 0x10000007, kMarker = 0x10000006,
                   kPush = 0x10000000, kDefault = 0x10000001, kCheck = 0x10010003, kRadio = 0x10010004,
                   kGroup = 0x10000007, kEdit = 0x10810080, kPassword = 0x108100A0, kMemo = 0x10811044,
                   kList = 0x10A10001, kLink = 0x10010000;
constexpr uint32_t kCaption = 0x80C00000, kBorder = 0x80800000, kVisible = 0x90C00000, kFind = 0x90C80000;

ExpectedControl S(int id, uint32_t style, std::string text, int x, int y, int w, int h) {
    return {id, "STATIC", style, std::move(text), x, y, w, h};
}
ExpectedControl B(int id, uint32_t style, std::string text, int x, int y, int w, int h) {
    return {id, "BUTTON", style, std::move(text), x, y, w, h};
}
ExpectedControl Ed(int id, uint32_t style, int x, int y, int w, int h) {
    return {id, "EDIT", style, "", x, y, w, h};
}
ExpectedControl Lst(int id, int x, int y, int w, int h) { return {id, "LISTBOX", kList, "", x, y, w, h}; }
ExpectedControl Mk() { return S(845, kMarker, "", 0, 0, 1, 1); }

std::vector<ExpectedDialog> Build() {
    std::vector<ExpectedDialog> d(23);
    d[0] = {"Print Range",
            kCaption,
            136,
            119,
            {B(1000, kRadio, "&All", 15, 31, 23, 12), B(1001, kRadio, "&Range", 15, 49, 32, 12),
             S(2500, kLabel, "From:", 54, 50, 23, 9), Ed(2100, kEdit, 79, 48, 33, 12),
             S(2501, kLabel, "To:", 54, 64, 23, 9), Ed(2101, kEdit, 79, 63, 33, 12),
             B(1, kDefault, "&OK", 29, 96, 31, 14), B(2, kPush, "&Cancel", 76, 96, 31, 14),
             B(2504, kGroup, "Print Range", 8, 13, 117, 71), Mk()}};
    d[1] = {"Open Existing Account",
            kCaption,
            122,
            99,
            {S(2500, kLabel, "Account:", 6, 6, 33, 9), Lst(2110, 6, 17, 111, 43),
             S(2501, kLabel, "File Name:", 6, 63, 37, 9), S(2113, kLabel, "CHECK1.CKB", 50, 63, 70, 9),
             B(1, kDefault, "&OK", 26, 79, 31, 14), B(2, kPush, "&Cancel", 65, 79, 31, 14), Mk()}};
    d[2] = {"Delete Account Verification",
            kCaption,
            122,
            126,
            {S(2110, kCentredText, "CHECK1.CKB", 8, 19, 107, 9), S(2500, kLabel, "Account:", 6, 6, 33, 9),
             S(2501, kLabel, "File Name:", 6, 35, 37, 9), B(1, kDefault, "&OK", 26, 50, 31, 14),
             B(2, kPush, "&Cancel", 65, 50, 31, 14), S(2113, kLabel, "CHECK1.CKB", 50, 35, 70, 9),
             S(2502, kLabel, "Deletion of this account is permanent.", 5, 79, 101, 18),
             S(2503, kRule, "", 5, 72, 102, 2),
             S(2504, kLabel, "Its backup copies in CKdata\\Backup are deleted with it.", 5, 97, 101, 27), Mk()}};
    d[3] = {"Delete Existing Account",
            kCaption,
            122,
            99,
            {S(2500, kLabel, "Account:", 6, 6, 33, 9), Lst(2110, 6, 17, 111, 43),
             S(2501, kLabel, "File Name:", 6, 63, 37, 9), S(2113, kLabel, "CHECK1.CKB", 50, 63, 70, 9),
             B(1, kDefault, "&OK", 26, 79, 31, 14), B(2, kPush, "&Cancel", 65, 79, 31, 14), Mk()}};
    d[4] = {"Create New Account",
            kCaption,
            122,
            99,
            {S(2500, kLabel, "Checking Account Name:", 16, 6, 80, 9), Ed(2120, kEdit, 5, 18, 111, 12),
             B(1, kDefault, "&OK", 26, 38, 31, 14), B(2, kPush, "&Cancel", 65, 38, 31, 14),
             S(2501, kLabel, "Enter a name for this checking account.  Examples:  Tom's Checking, State Bank.", 5,
               69, 111, 27),
             S(2502, kRule, "", 5, 62, 111, 2), Mk()}};
    d[5] = {"Create New Account",
            kCaption,
            112,
            99,
            {S(2502, kLabel, "$", 25, 20, 4, 9), S(2500, kLabel, "Ending Balance:", 25, 6, 55, 9),
             Ed(2120, kEdit, 32, 18, 42, 12), B(1, kDefault, "&OK", 21, 38, 31, 14),
             B(2, kPush, "&Cancel", 60, 38, 31, 14),
             S(2501, kLabel, "Enter the ending balance from your last statement for this checking account.", 5, 69,
               101, 27),
             S(2503, kRule, "", 5, 62, 102, 2), Mk()}};
    d[6] = {
        "Create New Account",
        kCaption,
        112,
        90,
        {S(2500, kLabel, "Date:", 46, 6, 19, 9), Ed(2120, kEdit, 38, 18, 32, 12),
         B(1, kDefault, "&OK", 21, 38, 31, 14), B(2, kPush, "&Cancel", 60, 38, 31, 14),
         S(2501, kLabel, "Enter the date from your last statement for this checking account.  Format:  MM/DD/YY ",
           5, 63, 101, 27),
         S(2503, kRule, "", 5, 58, 102, 2), Mk()}};
    d[7] = {"",
            kBorder,
            170,
            190,
            {B(1032, kPush, "Create &New Account", 11, 116, 148, 14),
             B(1033, kPush, "&Open Existing Account", 11, 134, 148, 14),
             B(1034, kDefault, "Open Most &Recently Used Account", 11, 152, 148, 14),
             B(2, kPush, "&Quit", 68, 170, 34, 14), Mk()}};
    d[8] = {
        "Printing",
        kVisible,
        100,
        76,
        {S(2500, kCentred, "Sending", 0, 10, 100, 9), S(3070, kCentredText, "", 0, 20, 100, 9),
         S(2501, kCentred, "to print spooler.", 0, 30, 100, 9), B(2, kDefault, "Cancel", 34, 50, 32, 14), Mk()}};
    d[9] = {"About",
            kCaption,
            139,
            175,
            {S(2500, kIcon, "CheckIcon", 60, 17, 16, 16),
             S(2501, kCentred, "Tillory", 0, 41, 137, 9),
             S(2502, kCentred, "Version 1.0", 22, 51, 94, 9),
             S(2503, kCentred, TILLORY_RIGHTS_NOTICE, 13, 75, 112, 9),
             S(2505, kCentred, TILLORY_MAKER_NAME, 22, 90, 94, 9),
             S(2506, kCentred, TILLORY_MAKER_STREET, 22, 100, 94, 9),
             S(2507, kCentred, TILLORY_MAKER_TOWN, 22, 110, 94, 9),
             {2220, "HotLinkText", kLink, TILLORY_ABOUT_LINK_TEXT, 17, 128, 104, 8},
             B(1, kDefault, "&OK", 48, 149, 42, 14),
             Mk()}};
    d[10] = {"Balance Checkbook",
             kCaption,
             112,
             99,
             {S(2502, kLabel, "$", 25, 20, 4, 9), S(2500, kLabel, "Current Balance:", 28, 6, 55, 9),
              Ed(2120, kEdit, 32, 18, 47, 12), B(1, kDefault, "&OK", 21, 38, 31, 14),
              B(2, kPush, "&Cancel", 60, 38, 31, 14),
              S(2501, kLabel, "Enter the current (ending) balance from your checking account bank statement.", 5,
                69, 101, 26),
              S(2503, kRule, "", 5, 62, 102, 2), Mk()}};
    d[11] = {"Rename Account",
             kCaption,
             122,
             114,
             {S(2500, kLabel, "Current Name:", 5, 6, 80, 9), S(2200, kCentredText, "Old Name", 5, 17, 111, 12),
              S(2501, kLabel, "New Name:", 5, 33, 80, 9), Ed(2201, kEdit, 5, 43, 111, 12),
              B(1, kDefault, "&OK", 26, 64, 31, 14), B(2, kPush, "&Cancel", 65, 64, 31, 14),
              S(2502, kLabel, "Enter a new name for this checking account.", 5, 93, 101, 27),
              S(2502, kRule, "", 5, 86, 102, 2), Mk()}};
    d[12] = {"Account",
             kCaption,
             170,
             76,
             {B(1032, kPush, "Create &New Account", 11, 11, 148, 14),
              B(1033, kDefault, "&Open Existing Account", 11, 32, 148, 14), B(2, kPush, "&Quit", 68, 53, 34, 14),
              Mk()}};
    d[13] = {"Create Password",
             kCaption,
             111,
             89,
             {S(2500, kCentred, "Enter Password:", 23, 6, 64, 9), Ed(2300, kPassword, 25, 18, 60, 12),
              B(1, kDefault, "&OK", 18, 38, 30, 14), B(2, kPush, "&Cancel", 58, 38, 30, 14),
              S(2501, kLabel, "Your password needs to be between 1 to 8 characters long.", 5, 69, 100, 27),
              S(2502, kRule, "", 5, 62, 100, 2), Mk()}};
    auto shortPassword = [](std::string title, std::string label, int lx, int lw, uint32_t editStyle) {
        return ExpectedDialog{
            title,
            kCaption,
            111,
            59,
            {S(2500, kCentred, label, lx, 6, lw, 9), Ed(2300, editStyle, 25, 18, 60, 12),
             B(1, kDefault, "&OK", 18, 38, 30, 14), B(2, kPush, "&Cancel", 58, 38, 30, 14), Mk()}};
    };
    d[14] = shortPassword("Confirm Password", "Re-enter Password:", 5, 100, kPassword);
    d[15] = shortPassword("Password", "Enter Password:", 23, 64, kPassword);
    d[16] = {"Password Incorrect",
             kCaption,
             111,
             59,
             {B(4, kDefault, "&Retry", 12, 38, 36, 14), B(2, kPush, "&Quit", 58, 38, 36, 14),
              S(2500, kLabel, "The password you entered is not correct.", 5, 6, 100, 27), Mk()}};
    d[17] = {"Remove Password",
             kCaption,
             121,
             69,
             {S(2500, kLabel, "To remove password protection, enter your password:", 5, 6, 110, 18),
              Ed(2300, kPassword, 25, 28, 60, 12), B(1, kDefault, "&OK", 18, 48, 30, 14),
              B(2, kPush, "&Cancel", 58, 48, 30, 14), Mk()}};
    d[18] = {"Change Password",
             kCaption,
             111,
             90,
             {S(2500, kCentred, "Old Password:", 23, 6, 64, 9), Ed(2300, kPassword, 25, 18, 60, 12),
              S(2501, kCentred, "New Password:", 23, 33, 64, 9), Ed(2301, kPassword, 25, 45, 60, 12),
              B(1, kDefault, "&OK", 18, 65, 30, 14), B(2, kPush, "&Cancel", 58, 65, 30, 14), Mk()}};
    d[19] = shortPassword("Confirm New Password", "Re-enter New Password:", 5, 100, kPassword);
    d[20] = {
        "Find",
        kFind,
        177,
        51,
        {S(2500, kLabel, "Fi&nd what:", 3, 6, 33, 9), Ed(2310, kEdit, 36, 5, 96, 10),
         B(2311, kCheck, "Match &whole word only ", 3, 21, 65, 10), B(2312, kCheck, "Match &case ", 3, 34, 39, 10),
         B(1, kDefault, "&Find Next", 137, 4, 37, 12), B(2, kPush, "Cancel", 137, 19, 37, 12), Mk()}};
    d[21] = {"Checking Account Info",
             kCaption,
             185,
             180,
             {S(2500, kRight, "Financial Institution:", 3, 12, 50, 8), Ed(2320, kEdit, 56, 10, 124, 12),
              S(2501, kRight, "Address:", 3, 25, 50, 8), Ed(2321, kMemo, 56, 25, 124, 36),
              S(2502, kRight, "Phone:", 3, 62, 50, 8), Ed(2322, kEdit, 56, 60, 124, 12),
              S(2503, kRight, "Account #:", 3, 76, 50, 8), Ed(2323, kEdit, 56, 74, 124, 12),
              S(2504, kRight, "Account Type:", 3, 90, 50, 8), Ed(2324, kEdit, 56, 88, 124, 12),
              S(2505, kRight, "Interest Rate:", 3, 104, 50, 8), Ed(2325, kEdit, 56, 102, 30, 12),
              S(2507, kTab, "%", 89, 104, 9, 8), S(2506, kRight, "Notes:", 3, 116, 50, 8),
              Ed(2326, kMemo, 56, 116, 124, 36), B(1, kPush, "&OK", 57, 158, 31, 14),
              B(2, kPush, "&Cancel", 95, 158, 31, 14), Mk()}};
    d[22] = {"Restore from Backup",
             kCaption,
             220,
             134,
             {S(2500, kLabel, "Choose the backup to restore:", 6, 6, 200, 9),
              {2400, "LISTBOX", kList | 0x80, "", 6, 18, 208, 92},
              B(1, kDefault, "&Restore", 62, 114, 40, 14),
              B(2, kPush, "&Cancel", 118, 114, 40, 14),
              Mk()}};
    return d;
}
}  // namespace

const std::vector<ExpectedDialog>& ExpectedDialogs() {
    static const std::vector<ExpectedDialog> dialogs = Build();
    return dialogs;
}
