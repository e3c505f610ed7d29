// Random but plausible use of the register grid, from fixed seeds, with the
// account's integrity checked after every step.  A failure prints the seed,
// the step and the recent actions, so it can be replayed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "win/register/grid_fixture.h"
#include "win/support/message_pump.h"
#include "win/support/test_window.h"

namespace {
// A small fixed generator: the same seed gives the same actions everywhere.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    uint32_t state_;
};

// The recent actions, for the report of a failure (also from a crash).
std::deque<std::string> g_recent;
uint32_t g_seed = 0;
int g_step = 0;

std::string RecentActions() {
    std::ostringstream out;
    out << "seed " << g_seed << ", step " << g_step << ", recent actions (oldest first):\n";
    for (const std::string& action : g_recent) out << "  " << action << "\n";
    return out.str();
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
    std::fprintf(stderr, "monkey: exception 0x%08lx\n%s", info->ExceptionRecord->ExceptionCode,
                 RecentActions().c_str());
    std::fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

void ClearClipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

long long Cents(double value) { return std::llround(value * 100.0); }

bool RecordsEqual(const TransRecord& a, const TransRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Describe(const TransRecord& r) {
    std::ostringstream out;
    out << "[" << (IsReconciled(r) ? "R" : "-") << " " << std::string(r.dateKey, strnlen(r.dateKey, 9)) << " #"
        << std::string(r.number, strnlen(r.number, 5)) << " '"
        << std::string(r.description, strnlen(r.description, 90)) << "' -" << r.payment << " +" << r.deposit
        << "]";
    return out.str();
}
}  // namespace

class RegisterMonkeyTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        previousFilter_ = SetUnhandledExceptionFilter(ReportCrash);
    }
    void TearDown() override {
        SetUnhandledExceptionFilter(previousFilter_);
        g_Date.SetFormat(0);
        GridTest::TearDown();
    }

    void Run(uint32_t seed, int steps);
    // Also Esc and what Ctrl+Z and Ctrl+Y run (off for the older seeds, whose
    // sequences stay as they were found).
    bool undoKeys_ = false;
    int stepsTaken_ = 0;  // Undo commands that left something to redo
    // Empty when the file holds what the register holds (when nothing is unsaved).
    std::string FileViolation() const;
    std::string FileOrderViolation() const;
    std::string TotalsViolation() const;
    // Notes the focused record when the shown totals are the register's.
    void NoteShownTotals();

private:
    void Act(Rng& rng);
    // MONKEY_TRACE=1 prints every action as it happens (for a hang or a crash).
    void Log(const std::string& action) {
        static const bool trace = std::getenv("MONKEY_TRACE") != nullptr;
        if (trace) {
            std::fprintf(stderr, "%u/%d %s\n", g_seed, g_step, action.c_str());
            std::fflush(stderr);
        }
        g_recent.push_back(action);
        if (g_recent.size() > 40) g_recent.pop_front();
    }
    // Empty when every invariant holds, else what is wrong.
    std::string Violation();
    std::string ListViolation() const;
    std::string RowViolation() const;
    bool ShownTotalsLagOnlyTheFocusedRow() const;

    // MONKEY_DUMP_FROM=n prints the grid state before every step from step n.
    void Dump() const {
        std::fprintf(stderr, "  state: focus %d/%d rows 0..%d top %d/%d count %zu modified %d view %d\n",
                     TestGrid().m_Focus, TestGrid().m_Field, TestRows().lastFilledRow, TestRows().topIndex,
                     TestLedger().visibleCount, TestLedger().Count(), TestLedger().Modified(),
                     TestLedger().currentView);
        for (int row = 0; row < TestGrid().RowCount(); ++row) {
            if (!TestRows().rowNodes[row] && CellText(row, DATE_FLD).empty()) continue;
            std::fprintf(stderr, "   row %d%s: '%s' '%s' '%s' '%s' '%s' '%s' node %s\n", row,
                         row == TestGrid().m_Focus ? "*" : "", CellText(row, 0).c_str(), CellText(row, 1).c_str(),
                         CellText(row, 2).c_str(), CellText(row, 3).c_str(), CellText(row, 4).c_str(),
                         CellText(row, 5).c_str(),
                         TestRows().rowNodes[row] ? Describe(TestRows().rowNodes[row]->record).c_str() : "-");
        }
    }

    LPTOP_LEVEL_EXCEPTION_FILTER previousFilter_ = nullptr;
    // The focused node and its record when the shown totals last matched the
    // register's.
    const TransNode* syncedNode_ = nullptr;
    TransRecord syncedRecord_{};
};

void RegisterMonkeyTest::Act(Rng& rng) {
    static const char* const pieces[] = {"1",  "2", "05", "12",   "31", "/",   "/24",   "R",   "r",  ".", ",",
                                         "99", "0", "a",  "Rent", "x",  "7.5", "1,000", "03/", "24", " ", "\xE9"};
    static const char* const dates[] = {"01/05/24", "03/15/24", "12/31/23", "02/29/24", "1/2/24", "13/01/24"};
    std::ostringstream action;
    HWND focus = GetFocus();
    int kind = rng.Below(100);
    if (!focus || FocusRow() < 0) {
        // Nothing to type into: a click brings the focus back, as a person would.
        int row = rng.Below(TestGrid().RowCount()), field = rng.Below(FieldCount);
        action << "Click(" << row << "," << field << ") [no focus]";
        Log(action.str());
        Click(row, field);
        return;
    }
    if (undoKeys_ && rng.OneIn(8)) {
        switch (rng.Below(3)) {
        case 0:
            Log("Key(Esc)");
            Key(VK_ESCAPE);
            break;
        case 1:
            Log("Undo (Ctrl+Z)");
            Command(CmdUndo);
            if (TestAccount().history.NextRedo()) ++stepsTaken_;
            break;
        default:
            Log("Redo (Ctrl+Y)");
            Command(CmdRedo);
            break;
        }
        return;
    }
    if (kind < 22) {
        const char* text = pieces[rng.Below(sizeof pieces / sizeof *pieces)];
        action << "Type(\"" << text << "\")";
        Log(action.str());
        Type(text);
    } else if (kind < 27) {
        const char* text = dates[rng.Below(sizeof dates / sizeof *dates)];
        action << "SelectAll+Type(\"" << text << "\")";
        Log(action.str());
        SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
        Type(text);
    } else if (kind < 57) {
        static const WPARAM keys[] = {VK_TAB,  VK_TAB,   VK_RETURN, VK_UP,     VK_DOWN,
                                      VK_DOWN, VK_PRIOR, VK_NEXT,   VK_DELETE, VK_BACK};
        static const char* const names[] = {"Tab",  "Tab",    "Enter",    "Up",     "Down",
                                            "Down", "PageUp", "PageDown", "Delete", "Back"};
        int k = rng.Below(sizeof keys / sizeof *keys);
        action << "Key(" << names[k] << ")";
        Log(action.str());
        if (keys[k] == VK_BACK) {
            Type("\b");
        } else {
            Key(keys[k]);
        }
    } else if (kind < 62) {
        int delta = rng.OneIn(2) ? 120 : -120;
        if (rng.OneIn(4)) delta /= 2;
        action << "Wheel(" << delta << ")";
        Log(action.str());
        Wheel(delta);
    } else if (kind < 74) {
        int row = rng.Below(TestGrid().RowCount()), field = rng.Below(FieldCount);
        if (rng.OneIn(3) && TestRows().lastFilledRow + 1 < TestGrid().RowCount())
            row = TestRows().lastFilledRow + 1 + rng.Below(TestGrid().RowCount() - TestRows().lastFilledRow - 1);
        // No right clicks: the edit control's own context menu would wait for a person.
        action << "Click(" << row << "," << field << ")";
        Log(action.str());
        Click(row, field);
    } else if (kind < 82) {
        static const int codes[] = {SB_LINEUP,        SB_LINEDOWN,   SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION,
                                    SB_THUMBPOSITION, SB_THUMBTRACK, SB_TOP,    SB_BOTTOM,   SB_ENDSCROLL};
        int code = codes[rng.Below(sizeof codes / sizeof *codes)];
        int position = rng.Below(TestLedger().visibleCount + 3);
        action << "Scroll(" << code << "," << position << ")";
        Log(action.str());
        Scroll(code, position);
    } else if (kind < 85) {
        bool yes = !rng.OneIn(3);
        action << "DeleteTransaction(" << (yes ? "Yes" : "No") << ")";
        Log(action.str());
        answerer_.AnswerNextMessageBox(yes ? IDYES : IDNO);
        Command(CmdDeleteTransaction);
    } else if (kind < 88) {
        Log("NewTransaction");
        Command(CmdNewTransaction);
    } else if (kind < 91) {
        Log("InsertDate");
        Command(CmdInsertDate);
    } else if (kind < 93) {
        int id = rng.OneIn(2) ? CmdViewAll : CmdViewCurrent;
        action << (id == CmdViewAll ? "ViewAll" : "ViewCurrent");
        Log(action.str());
        Command(id);
    } else if (kind < 95) {
        int format = rng.Below(4);
        action << "DateFormat(" << format << ")";
        Log(action.str());
        Command(CmdDateFormatFirst + format);
    } else {
        // The edit control's own text commands (its menu, Ctrl+X/V/Z, Delete).
        static const UINT messages[] = {WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO};
        static const char* const names[] = {"SelectAll+Cut", "Paste", "Clear", "Undo"};
        int m = rng.Below(4);
        action << names[m];
        Log(action.str());
        if (messages[m] == WM_CUT) SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
        SendMessageA(GetFocus(), messages[m], 0, 0);
        PumpMessages();
    }
}

std::string RegisterMonkeyTest::ListViolation() const {
    const Register& reg = TestLedger();
    const RowWindow& rows = TestRows();
    if (!reg.head || !reg.tail) return "no head or tail while the account is open";
    if (reg.head->prev) return "head has a prev";
    if (reg.tail->next) return "tail has a next";
    size_t count = 0;
    TransNode* focused = nullptr;
    if (TestGrid().m_Focus >= 0 && TestGrid().m_Focus < TestGrid().RowCount()) focused = rows.rowNodes[TestGrid().m_Focus];
    // The dated records in date order, blank ones between them skipped; the
    // focused one may be mid-edit.
    const TransNode* previousDated = nullptr;
    for (TransNode* node = reg.head; node; node = node->next) {
        if (++count > reg.Count() + 1) return "list longer than Count()";
        if (node->next && node->next->prev != node) return "next->prev is not the node";
        if (!node->next && node != reg.tail) return "the last node is not tail";
        if (node != focused && node->record.dateKey[0]) {
            if (previousDated && SortsBefore(node->record, previousDated->record))
                return "out of order: " + Describe(previousDated->record) + " before " + Describe(node->record);
            previousDated = node;
        }
        const TransRecord& r = node->record;
        if (r.reconciled[1] != 0 || (r.reconciled[0] != 0 && r.reconciled[0] != 'R'))
            return "bad reconciled bytes in " + Describe(r);
        if (r.payment < 0 || r.deposit < 0 || r.payment > EntryLimit || r.deposit > EntryLimit)
            return "amount out of range in " + Describe(r);
    }
    if (count != reg.Count())
        return "Count() " + std::to_string(reg.Count()) + " but " + std::to_string(count) + " nodes";
    return "";
}

std::string RegisterMonkeyTest::RowViolation() const {
    const Register& reg = TestLedger();
    const RowWindow& rows = TestRows();
    std::set<const TransNode*> nodes;
    for (TransNode* node = reg.head; node; node = node->next) nodes.insert(node);
    if (TestGrid().m_Focus < 0 || TestGrid().m_Focus > TestGrid().LastRow())
        return "m_Focus " + std::to_string(TestGrid().m_Focus);
    if (TestGrid().m_Field < RECONCILE_FLD || TestGrid().m_Field > DEPOSIT_FLD)
        return "m_Field " + std::to_string(TestGrid().m_Field);
    if (rows.lastFilledRow < 0 || rows.lastFilledRow > TestGrid().LastRow())
        return "lastFilledRow " + std::to_string(rows.lastFilledRow);
    for (int row = 0; row < TestGrid().RowCount(); ++row) {
        const TransNode* node = rows.rowNodes[row];
        if (node && !nodes.count(node)) return "rowNodes[" + std::to_string(row) + "] is not in the list";
        if ((row <= rows.lastFilledRow) != (node != nullptr))
            return "rowNodes[" + std::to_string(row) + "] disagrees with lastFilledRow " +
                   std::to_string(rows.lastFilledRow);
        if (node && reg.currentView && IsReconciled(node->record) && row != TestGrid().m_Focus)
            return "a reconciled record shown in View > Current, row " + std::to_string(row);
        for (int other = 0; other < row; ++other)
            if (node && rows.rowNodes[other] == node) return "one node in two rows";
    }
    if (!nodes.count(rows.topNode)) return "topNode is not in the list";
    if (rows.rowNodes[0] && rows.rowNodes[0] != rows.topNode) return "row 0 does not show topNode";
    for (int row = 1; row <= rows.lastFilledRow; ++row) {
        // Consecutive rows show consecutive visible nodes.
        const TransNode* node = rows.rowNodes[row - 1]->next;
        while (node && reg.currentView && IsReconciled(node->record) && node != rows.rowNodes[row])
            node = node->next;
        if (node != rows.rowNodes[row]) return "row " + std::to_string(row) + " does not follow the row above";
    }
    if (!(rows.topIndex == 0 || rows.topIndex < reg.visibleCount))
        return "topIndex " + std::to_string(rows.topIndex) + " with visibleCount " +
               std::to_string(reg.visibleCount);
    int focusRow = FocusRow();
    if (focusRow < 0) return "the keyboard focus is outside the grid";
    if (focusRow != TestGrid().m_Focus || FocusField() != TestGrid().m_Field)
        return "focus in row " + std::to_string(focusRow) + " field " + std::to_string(FocusField()) +
               " but m_Focus " + std::to_string(TestGrid().m_Focus) + " m_Field " +
               std::to_string(TestGrid().m_Field);
    if (!rows.rowNodes[focusRow]) return "the focused row " + std::to_string(focusRow) + " shows no transaction";
    return "";
}

namespace {
// The untouched new row: no date and nothing else.  It is saved with the
// transaction committed above it but dropped without a save, so the file may
// lack it or still hold it.  A dated record emptied of everything else is a
// record like any other.
bool IsUntouchedNewRow(const TransRecord& r) {
    return !r.dateKey[0] && !r.reconciled[0] && !r.number[0] && !r.description[0] && r.payment == 0.0 &&
           r.deposit == 0.0;
}
}  // namespace

std::string RegisterMonkeyTest::FileViolation() const {
    if (TestLedger().Modified()) return "";
    std::vector<TransRecord> saved, held;
    for (const TransRecord& record : SavedRecords())
        if (!IsUntouchedNewRow(record)) saved.push_back(record);
    for (TransNode* node = TestLedger().head; node; node = node->next)
        if (!IsUntouchedNewRow(node->record)) held.push_back(node->record);
    for (size_t i = 0; i < saved.size() && i < held.size(); ++i)
        if (!RecordsEqual(saved[i], held[i]))
            return "record " + std::to_string(i) + " differs: file " + Describe(saved[i]) + " register " +
                   Describe(held[i]);
    if (saved.size() != held.size())
        return "the file holds " + std::to_string(saved.size()) + " records, the register " +
               std::to_string(held.size()) + " (untouched new rows left out)";
    return "";
}

std::string RegisterMonkeyTest::FileOrderViolation() const {
    if (TestLedger().Modified()) return "";
    // A saved register is in date order, whichever row holds the focus; blank
    // rows between dated ones do not count.
    std::vector<TransRecord> file = SavedRecords();
    const TransRecord* previous = nullptr;
    for (const TransRecord& record : file) {
        if (!record.dateKey[0]) continue;
        if (previous && SortsBefore(record, *previous))
            return "the file is out of order: " + Describe(*previous) + " before " + Describe(record);
        previous = &record;
    }
    return "";
}

namespace {
const TransNode* FocusedNode() {
    return TestGrid().m_Focus >= 0 && TestGrid().m_Focus < TestGrid().RowCount() ? TestRows().rowNodes[TestGrid().m_Focus]
                                                                    : nullptr;
}

std::string Shown(long long cents) { return WithSeparators(FormatBalance(static_cast<double>(cents) / 100.0)); }

long long Change(const TransRecord& r) { return Cents(r.deposit) - Cents(r.payment); }
long long ReconciledChange(const TransRecord& r) { return IsReconciled(r) ? Change(r) : 0; }
}  // namespace

// An amount or R committed while the cursor stays in its row (Tab, a click
// into another field) reaches the shown totals only when the row is left.
// Until then they may show the totals from before that row's change, and
// nothing else: the register's totals with the focused record as it was.
bool RegisterMonkeyTest::ShownTotalsLagOnlyTheFocusedRow() const {
    const TransNode* focused = FocusedNode();
    if (!TestLedger().Modified() || !focused || focused != syncedNode_) return false;
    const TransRecord& now = focused->record;
    long long opening =
        Cents(TestLedger().openingBalance) - ReconciledChange(now) + ReconciledChange(syncedRecord_);
    long long ending = Cents(TestLedger().endingBalance) - Change(now) + Change(syncedRecord_);
    return OpeningText() == Shown(opening) && EndingText() == Shown(ending);
}

void RegisterMonkeyTest::NoteShownTotals() {
    const TransNode* focused = FocusedNode();
    if (!focused || OpeningText() != WithSeparators(FormatBalance(TestLedger().openingBalance)) ||
        EndingText() != WithSeparators(FormatBalance(TestLedger().endingBalance)))
        return;
    syncedNode_ = focused;
    syncedRecord_ = focused->record;
}

std::string RegisterMonkeyTest::TotalsViolation() const {
    const Register& reg = TestLedger();
    bool lagging = ShownTotalsLagOnlyTheFocusedRow();
    if (!lagging && OpeningText() != WithSeparators(FormatBalance(reg.openingBalance)))
        return "Opening Balance shows '" + OpeningText() + "' for " + FormatAmount(reg.openingBalance);
    if (!lagging && EndingText() != WithSeparators(FormatBalance(reg.endingBalance)))
        return "Ending Balance shows '" + EndingText() + "' for " + FormatAmount(reg.endingBalance);
    long long sum = 0, reconciled = 0;
    for (TransNode* node = reg.head; node; node = node->next) {
        long long change = Cents(node->record.deposit) - Cents(node->record.payment);
        sum += change;
        if (IsReconciled(node->record)) reconciled += change;
    }
    if (Cents(reg.endingBalance) != sum)
        return "endingBalance " + FormatAmount(reg.endingBalance) + " but the records add up to " +
               std::to_string(sum) + " cents";
    if (Cents(reg.openingBalance) != reconciled)
        return "openingBalance " + FormatAmount(reg.openingBalance) + " but the reconciled records add up to " +
               std::to_string(reconciled) + " cents";
    return "";
}

std::string RegisterMonkeyTest::Violation() {
    if (!TestLedger().accountOpen) return "the account was closed";
    for (auto check : {&RegisterMonkeyTest::ListViolation, &RegisterMonkeyTest::RowViolation,
                       &RegisterMonkeyTest::FileViolation, &RegisterMonkeyTest::FileOrderViolation,
                       &RegisterMonkeyTest::TotalsViolation}) {
        std::string problem = (this->*check)();
        if (!problem.empty()) return problem;
    }
    // The balances brought up to date from the notes of the steps so far (as
    // the next fill does), against one full pass over the same records.
    TestLedger().UpdateBalances();
    std::string stale = DifferencesFromFullPass(false);
    if (!stale.empty()) return "against a full pass: " + stale;
    if (answerer_.UnexpectedDialogs() != 0) return "a dialog other than a message box was shown";
    NoteShownTotals();
    return "";
}

void RegisterMonkeyTest::Run(uint32_t seed, int steps) {
    g_seed = seed;
    g_step = 0;
    g_recent.clear();
    ClearClipboard();
    std::vector<Txn> txns = Numbered(30);
    for (size_t i = 0; i < txns.size(); ++i) {
        if (i < 8) txns[i].reconciled = true;
        if (i % 5 == 2) {
            txns[i].deposit = 12.34 * static_cast<double>(i);
            txns[i].payment = 0.0;
        }
        if (i % 7 == 3) txns[i].number = "1043";
        if (i % 7 == 4) txns[i].number = "ATM";
    }
    txns[0].description = "OPENING BALANCE";
    txns[0].deposit = 500.0;
    txns[0].payment = 0.0;
    OpenAccount(txns);
    ASSERT_EQ(Violation(), "") << RecentActions();

    Rng rng(seed);
    std::vector<std::string> boxTexts;
    for (g_step = 1; g_step <= steps; ++g_step) {
        size_t boxesBefore = answerer_.Boxes().size();
        static const char* dumpFrom = std::getenv("MONKEY_DUMP_FROM");
        if (dumpFrom && g_step >= std::atoi(dumpFrom)) Dump();
        Act(rng);
        for (size_t i = boxesBefore; i < answerer_.Boxes().size(); ++i)
            Log("  box: " + answerer_.Boxes()[i].caption + ": " + answerer_.Boxes()[i].text.substr(0, 60));
        std::string problem = Violation();
        ASSERT_EQ(problem, "") << RecentActions();
    }
    // A last guarded command saves whatever is still typed: the file then holds the register.
    Log("ViewAll (final)");
    Command(CmdViewAll);
    if (!TestLedger().Modified()) {
        ASSERT_EQ(FileViolation(), "") << RecentActions();
        ASSERT_EQ(FileOrderViolation(), "") << RecentActions();
    }
    std::printf("monkey seed %u: %zu records, %zu message boxes, %d undone\n", seed, TestLedger().Count(),
                answerer_.Boxes().size(), stepsTaken_);
}

// The file check compares every record whole: a four-digit year read back
// as its two-digit display is a change like any other (the commit that does
// it saves it), and so is any other difference beside one.
TEST_F(RegisterMonkeyTest, FileCheckComparesRecordsWithFourDigitYearsWhole) {
    std::vector<Txn> txns = Numbered(5);
    txns[4].dateKey = "44240115";  // last, as it sorts: the file is in order
    OpenAccount(txns);
    TestGrid().FocusCell(0, DATE_FLD);
    ASSERT_EQ(FileViolation(), "");
    TransNode* typed = nullptr;
    TransNode* plain = nullptr;
    for (TransNode* node = TestLedger().head; node; node = node->next)
        (node->record.year == 4424 ? typed : plain) = node;
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(plain, nullptr);

    const TransRecord stored = typed->record;
    TransRecord reread = stored;
    std::memcpy(reread.dateKey, "20240115", 8);
    reread.year = 2024;
    reread.dayOfYear = 15;
    typed->record = reread;
    EXPECT_NE(FileViolation(), "") << "4424 read back as 2024 without a save";
    typed->record = stored;
    EXPECT_EQ(FileViolation(), "");

    plain->record.dayOfYear = static_cast<uint16_t>(plain->record.dayOfYear + 1);
    EXPECT_NE(FileViolation(), "") << "a wrong day of the year beside a four-digit year";
    plain->record.dayOfYear = static_cast<uint16_t>(plain->record.dayOfYear - 1);
    plain->record.dateKey[1] = '1';  // 2024 turned into 2124
    EXPECT_NE(FileViolation(), "") << "a plain record's year changed";
}

// The totals check lets the shown totals lag an amount committed within the
// focused row, and nothing more: another stale figure, or the same lag once
// the row is left, is caught.
TEST_F(RegisterMonkeyTest, TotalsCheckAllowsOnlyTheLagOfTheRowBeingEdited) {
    OpenAccount(Numbered(5));
    Click(1, PAYMENT_FLD);
    ASSERT_EQ(TotalsViolation(), "");
    NoteShownTotals();
    const std::string before = EndingText();
    HWND ending = ControlHandles[EndingTotalId - GridControlBaseId];

    Type("99");
    Key(VK_TAB);
    ASSERT_EQ(FocusRow(), 1);
    ASSERT_EQ(EndingText(), before) << "the shown totals were expected to wait for the row to be left";
    EXPECT_EQ(TotalsViolation(), "");
    SetWindowTextA(ending, "1.00");
    EXPECT_NE(TotalsViolation(), "") << "a figure that is no lag of the edited row";
    SetWindowTextA(ending, before.c_str());
    ASSERT_EQ(TotalsViolation(), "");

    Key(VK_DOWN);
    ASSERT_EQ(FocusRow(), 2);
    NoteShownTotals();
    ASSERT_NE(EndingText(), before);
    EXPECT_EQ(TotalsViolation(), "");
    SetWindowTextA(ending, before.c_str());
    EXPECT_NE(TotalsViolation(), "") << "the lag kept after the row was left";
}

TEST_F(RegisterMonkeyTest, Seed1) { Run(1, 400); }
TEST_F(RegisterMonkeyTest, Seed20261221) { Run(20261221, 400); }
TEST_F(RegisterMonkeyTest, Seed777) { Run(777, 400); }
// Found a dated row held above its place by a blank row in the middle (step 197).
TEST_F(RegisterMonkeyTest, Seed302) { Run(302, 250); }
// Found an emptied date on the last row clearing the modified mark of an
// unsaved date change (step 344).
TEST_F(RegisterMonkeyTest, Seed24) { Run(24, 600); }
// Once found a record differing between the file and the register (step 498).
TEST_F(RegisterMonkeyTest, Seed19) { Run(19, 600); }
// Found the shown totals checked while an amount committed by Tab still
// waited for its row to be left (step 12).
TEST_F(RegisterMonkeyTest, Seed400) { Run(400, 300); }
// Found a row re-dated (typed, or by Insert Date on a blank row) and left by a
// click under the last transaction kept above its place (steps 511 and 368).
TEST_F(RegisterMonkeyTest, Seed3) { Run(3, 520); }
TEST_F(RegisterMonkeyTest, Seed32) { Run(32, 380); }
// Found a re-dated row left by the thumb released on a short register kept
// above its place (step 237).
TEST_F(RegisterMonkeyTest, Seed7) { Run(7, 250); }
// With Esc, Undo and Redo among the actions: every undo and redo is saved,
// so the file must hold the register after each.
TEST_F(RegisterMonkeyTest, UndoKeysSeed5) {
    undoKeys_ = true;
    Run(5, 500);
}
TEST_F(RegisterMonkeyTest, UndoKeysSeed2027) {
    undoKeys_ = true;
    Run(2027, 500);
}
TEST_F(RegisterMonkeyTest, UndoKeysSeed61) {
    undoKeys_ = true;
    Run(61, 500);
}
