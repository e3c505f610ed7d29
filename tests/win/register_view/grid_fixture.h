#pragma once
// The real main window over a register opened from a small account file, and
// the ways a person drives the grid: keys and characters into the focused
// cell, clicks, the wheel, the scroll bar and menu commands.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/trans_record.h"
#include "register_view/grid_event.h"
#include "win/support/dialog_answerer.h"

struct Txn {
    const char* dateKey;  // yyyymmdd, "" for a blank record
    const char* number;
    const char* description;
    double payment;
    double deposit;
    bool reconciled;
};

TransRecord MakeRecord(const Txn& txn);
// count transactions on consecutive days from 2024-01-01, "T0", "T1", ...; payment 1.00 each.
std::vector<Txn> Numbered(int count);

class GridTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the account file and opens it as Open Account does (View > Current
    // unless allView), with the cursor in the Date field of the last row shown.
    void OpenAccount(const std::vector<Txn>& txns, bool allView = false);

    // Input through the focused control's subclass procedure.
    void Key(WPARAM virtualKey);
    void Type(const char* text);
    void Click(int row, int field, bool right = false);
    void Wheel(int delta);
    void Scroll(int code, int position = 0);
    void Command(int id);
    // Replaces a cell's text as a paste would leave it, without events.
    void SetCell(int row, int field, const char* text);

    std::string CellText(int row, int field) const;
    std::string OpeningText() const;
    std::string EndingText() const;
    int FocusRow() const;  // from the control that has the keyboard focus, -1 outside the grid
    int FocusField() const;
    std::vector<TransRecord> SavedRecords() const;           // the account file's records
    std::vector<std::string> ListDescriptions() const;       // the register, head to tail
    std::string Descriptions(int fromRow, int toRow) const;  // grid texts joined with ","
    int Beeps() const { return beeps_; }
    // What differs from a full pass over a copy of the register's records
    // (each balance, both totals, the visible count), and with gridToo what
    // the grid shows of them (rows, totals, scroll bar); empty when nothing does.
    std::string DifferencesFromFullPass(bool gridToo = true) const;

    std::string accountPath_;
    DialogAnswerer answerer_;
    static int beeps_;
};

// Checks a recorded message box's text and caption.
#define EXPECT_BOX(answerer, index, textValue, captionValue)              \
    do {                                                                  \
        ASSERT_GT((answerer).Boxes().size(), static_cast<size_t>(index)); \
        EXPECT_EQ((answerer).Boxes()[index].text, (textValue));           \
        EXPECT_EQ((answerer).Boxes()[index].caption, (captionValue));     \
    } while (0)
