#pragma once
// The real main window with a small account in the register, for driving the
// Find dialog and the search the way the user does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/support/dialog_answerer.h"
#include "win/support/message_pump.h"

struct FixtureTransaction {
    const char* date;  // in the MM/DD/YY format
    const char* number;
    const char* description;
    double payment;
    double deposit;
    bool reconciled;
};

// Creates the main window once per test program (hidden start-up choice).
HWND FindTestMainWindow();

// Writes these transactions, in the order given, as the account file fileName
// (of a path, its last part)
// in a folder of the tests, opens it through the program's OpenAccount, shows
// the register from its top and puts the keyboard focus into (row, field).
void LoadFixtureAccount(const std::vector<FixtureTransaction>& transactions, const char* fileName,
                        bool currentView, int focusRow, int focusField);

// Sends Ctrl+F's command to the main window.
void SendFindCommand();
// Puts text into the find-what edit, sets the options and presses Find Next.
void PressFindNext(HWND dialog);
void SetFindWhat(HWND dialog, const char* text, bool wholeWord = false, bool matchCase = false);

struct CellSelection {
    int row, field, start, end;
};
// The current cell (m_Focus, m_Field) and its selection.
CellSelection CurrentSelection();
std::string CellText(int row, int field);

// The register is emptied and the Find dialog closed between tests.
class FindWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND main_ = nullptr;
};
