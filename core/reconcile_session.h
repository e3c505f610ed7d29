#pragma once
// What the reconcile window works on: the unreconciled records it lists,
// which of them are ticked, and the figures those ticks make.  The records
// are the register's, in its order; the session keeps their positions.
#include <cstddef>
#include <string>
#include <vector>

#include "core/reconcile_figures.h"
#include "core/record_fingerprint.h"

struct StatementFigures {
    std::string dateKey;  // the statement's closing date, yyyymmdd
    Cents ending = 0;
};

// A transaction of an imported statement as the register got it: its date
// and its change of the balance.
struct StatementRecordValue {
    std::string dateKey;
    Cents cents = 0;
};

class ReconcileSession {
public:
    // records: the register's list in order.  Starting balance: the
    // reconciled total.  Nothing is ticked yet.
    ReconcileSession(const std::vector<const TransRecord*>& records, const StatementFigures& statement);

    // The unreconciled, dated records on or before the statement's date, or
    // all of them with showLater.  A record that leaves the list loses its
    // tick: the figures always add up what is shown.
    void ShowLater(bool showLater);
    bool ShowingLater() const { return showLater_; }
    size_t ShownCount() const { return shown_.size(); }
    // The register position of a listed row.
    size_t PositionOfRow(size_t row) const { return shown_[row]; }
    const TransRecord& RecordOfRow(size_t row) const { return *records_[shown_[row]]; }

    bool IsTicked(size_t row) const { return ticked_[shown_[row]]; }
    void SetTicked(size_t row, bool ticked);
    void TickAllShown();
    // Ticks the listed-or-not unreconciled records named by refs (the ticks
    // kept by Later, the records of an imported statement); returns how many
    // refs named no such record.
    size_t TickRefs(const std::vector<RecordRef>& refs);

    // Ticks, for each value, one listed record of that date and amount not
    // ticked yet (the earliest); returns how many values found none.
    size_t TickMatching(const std::vector<StatementRecordValue>& values);

    const ReconcileFigures& Figures() const { return figures_; }
    const StatementFigures& Statement() const { return statement_; }
    // Ticked records in register order, with refs for the file beside the account.
    std::vector<size_t> TickedPositions() const;
    std::vector<RecordRef> TickedRefs() const;

private:
    void Tick(size_t position, bool ticked);
    bool Candidate(size_t position, bool showLater) const;

    const std::vector<const TransRecord*>& records_;
    StatementFigures statement_;
    ReconcileFigures figures_;
    std::vector<bool> ticked_;  // by register position
    std::vector<size_t> shown_;
    bool showLater_ = false;
};
