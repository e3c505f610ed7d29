#pragma once
// Texts and captions of the record editor's messages.
#include "core/register.h"

constexpr const char* OnlyLetterRText = "You can only type the letter \"R\" in this field.";
constexpr const char* EntryErrorCaption = "Entry Error";
constexpr const char* AmountErrorText =
    "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00.";
constexpr const char* AmountErrorCaption = "Amount Error";
constexpr const char* OpeningTooLargeText =
    "The opening balance will be too large to display correctly. This transaction with this "
    "amount cannot be reconciled (R).";
constexpr const char* EndingTooLargeText = "The ending balance will be too large to display correctly.";
constexpr const char* DataEntryErrorCaption = "Data Entry Error";
constexpr const char* CursorInDateText = "You must have the cursor in the date field.";
constexpr const char* IncorrectLocationCaption = "Incorrect Location";

// Closes Find, then shows an information message over the main window.
void ShowInputMessage(const char* text, const char* caption);
// The "Data Entry Error" message of a Recalculate status other than BalanceOk.
void ShowBalanceStatusMessage(BalanceStatus status);
// The register's date message of kind 0, after closing Find.
void ShowRegisterDateMessage();
