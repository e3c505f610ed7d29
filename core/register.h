#pragma once
// The open account in memory: transactions in date order with running
// balances, the two totals, the views and the window of 19 grid rows.
#include "core/trans_record.h"

constexpr int RowCount = 19;
constexpr int LastRow = 18;

struct TransNode {
    TransRecord record;
    double balance;
    TransNode* next;
    TransNode* prev;
};

enum BalanceStatus {
    BalanceOk = 0,
    BalanceOpeningTooLarge = 1,  // reconciled total out of the display range
    BalanceEndingTooLarge = 2,   // a running balance of the view out of range
};

// The grid rows as the register sees them; the record editor implements it.
class IRowView {
public:
    virtual ~IRowView() = default;
    virtual int FocusedRow() const = 0;  // m_Focus
    virtual void LoadRow(int row, const TransRecord& record) = 0;
    virtual void ShowRowBalance(int row, double balance) = 0;
    virtual void ClearRow(int row) = 0;
    virtual void ShowTotals(double openingBalance, double endingBalance) = 0;
    // FillRows found nothing visible and put a blank record in row 0.
    virtual void FocusDateFieldForBlankView() = 0;
};

bool SortsBefore(const TransRecord& a, const TransRecord& b);

class Register {
public:
    TransNode* head = nullptr;
    TransNode* tail = nullptr;
    bool currentView = true;
    double openingBalance = 0.0;
    double endingBalance = 0.0;
    int visibleCount = 0;
    int topIndex = 0;
    TransNode* topNode = nullptr;
    TransNode* rowNodes[RowCount] = {};
    int lastFilledRow = -1;
    bool accountOpen = false;
    bool modified = false;
    TransNode* saveCursor = nullptr;

    Register();
    ~Register();
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;

    void SetRowView(IRowView* view);  // null: no grid (tests, benchmarks)
    int FocusedRow() const;           // the grid's focused row, -1 without a grid

    TransNode* AppendBlank();
    TransNode* InsertBlankBefore(TransNode* node);
    // Also drops the node from rowNodes, and moves topNode (to a neighbour) and
    // saveCursor (to prev) off it, so nothing points at freed memory.
    void Unlink(TransNode* node);
    // Also resets the row table, top, counts and totals of the emptied list.
    void ClearRegister();
    void Reposition(int row);
    BalanceStatus Recalculate();
    void SetTop(int index);
    // When start is topNode, the rows are filled from topNode as it stands
    // after the focused record has been repositioned.
    void FillRows(TransNode* start);
    // FillRows for a caller that has just recalculated, with nothing changed
    // since: the pass over every transaction is skipped unless the focused
    // record moves.
    void FillRowsWithBalancesKnown(TransNode* start);
    void RefreshTotals();
    void RefreshBalances(TransNode* start);
    TransNode* NextForSave();
    void ScrollToEnd();
    size_t Count() const { return count_; }

private:
    bool RepositionMoved(int row);
    void Fill(TransNode* start, bool balancesKnown);
    IRowView* view_;
    size_t count_ = 0;
    struct Pool;
    Pool* pool_;
};

extern Register g_Register;
