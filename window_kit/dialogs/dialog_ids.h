#pragma once
// The control ids of the table dialogs, named once: the table
// (dialog_table_data.cpp) lays each control out under its name and the
// dialog's procedure addresses it by the same one.  Labels that no procedure
// touches keep their plain numbers in the table; OK, Cancel and Retry are the
// system's IDOK, IDCANCEL and IDRETRY.

// Print Range, and the Printing box's account name.
constexpr int PrintAllRadioId = 1000;
constexpr int PrintRangeRadioId = 1001;
constexpr int PrintFromEditId = 2100;
constexpr int PrintToEditId = 2101;
constexpr int PrintingAccountTextId = 3070;

// Open Existing Account and Delete Existing Account: the list of accounts and
// the picked one's file name.
constexpr int AccountListId = 2110;
constexpr int AccountFileNameId = 2113;
// Delete Account Verification: the account's name and file name.
constexpr int DeleteVerifyNameId = 2110;
constexpr int DeleteVerifyFileNameId = 2113;

// The one entry box of each Create New Account step and of Balance Checkbook,
// and the date step's hint, which the step replaces with one without the format.
constexpr int EntryEditId = 2120;
constexpr int CreateDateHintId = 2501;

// The intro screen's and the account choice's buttons.
constexpr int CreateNewAccountButtonId = 1032;
constexpr int OpenExistingAccountButtonId = 1033;
constexpr int OpenRecentAccountButtonId = 1034;

// About: the link to the maker's site.
constexpr int AboutLinkId = 2220;

// Rename Account.
constexpr int RenameOldNameId = 2200;
constexpr int RenameNewNameId = 2201;

// Every password dialog's entry; Change Password's second one is the new password.
constexpr int PasswordEditId = 2300;
constexpr int NewPasswordEditId = 2301;

// Find.
constexpr int FindWhatEditId = 2310;
constexpr int WholeWordCheckId = 2311;
constexpr int MatchCaseCheckId = 2312;

// Checking Account Info: the first of its seven boxes (the account info
// texts in order, AccountInfoFirstEditId + i holding text i).
constexpr int AccountInfoFirstEditId = 2320;

// Restore from Backup: the list of backups.
constexpr int BackupListId = 2400;
