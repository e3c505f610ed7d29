/*
 * Keeps one tick per register position and a list of the positions shown, with rows being indexes
 * into that list. Ticks from the window, from references and from statement values all go through
 * the private Tick, which keeps the flags and the figures in step.
 */
#include "core/reconcile_session.h"

#include <cstring>
#include <map>
#include <utility>

// The vector is held by reference: it must outlive the session and keep its size and order, since
// ticks and rows are stored as positions in it.
ReconcileSession::ReconcileSession(const std::vector<const TransRecord*>& records,
                                   const StatementFigures& statement)
    : records_(records), statement_(statement), ticked_(records.size(), false) {
    figures_.starting = ReconciledTotal(records);
    figures_.statementEnding = statement.ending;
    ShowLater(false);
}

bool ReconcileSession::Candidate(size_t position, bool showLater) const {
    const TransRecord& record = *records_[position];
    // An undated record is the register's blank row: nothing to match.
    if (IsReconciled(record) || record.dateKey[0] == '\0') return false;
    if (showLater) return true;
    // Compares yyyymmdd as text, so a record dated on the closing day itself is included.
    return std::strncmp(record.dateKey, statement_.dateKey.c_str(), 8) <= 0;
}

void ReconcileSession::ShowLater(bool showLater) {
    showLater_ = showLater;
    shown_.clear();
    for (size_t i = 0; i < records_.size(); ++i) {
        if (Candidate(i, showLater)) shown_.push_back(i);
        else Tick(i, false);
    }
}

void ReconcileSession::Tick(size_t position, bool ticked) {
    // Without this, ticking a ticked record would add its amount twice.
    if (ticked_[position] == ticked) return;
    ticked_[position] = ticked;
    if (ticked) figures_.Tick(*records_[position]);
    else figures_.Untick(*records_[position]);
}

void ReconcileSession::SetTicked(size_t row, bool ticked) { Tick(shown_[row], ticked); }

void ReconcileSession::TickAllShown() {
    for (size_t position : shown_) Tick(position, true);
}

size_t ReconcileSession::TickRefs(const std::vector<RecordRef>& refs) {
    size_t missed = 0;
    for (const RecordRef& ref : refs) {
        long position = FindRecord(records_, ref);
        // Uses the current showLater_, so a reference to a record after the closing date counts as
        // missed while later ones are hidden.
        if (position < 0 || !Candidate(static_cast<size_t>(position), showLater_)) {
            ++missed;
            continue;
        }
        Tick(static_cast<size_t>(position), true);
    }
    return missed;
}

size_t ReconcileSession::TickMatching(const std::vector<StatementRecordValue>& values) {
    std::map<std::pair<std::string, Cents>, std::vector<size_t>> open;  // untaken rows, latest first
    // Walks backwards so that back() is the earliest row. If rows 2 and 5 share date and cents,
    // the list is 5, 2: the first value takes 2, the second 5, and a third is missed.
    for (size_t row = shown_.size(); row-- > 0;) {
        if (IsTicked(row)) continue;
        const TransRecord& r = RecordOfRow(row);
        open[{std::string(r.dateKey, strnlen(r.dateKey, 8)), ChangeInCents(r)}].push_back(row);
    }
    size_t missed = 0;
    for (const StatementRecordValue& value : values) {
        auto found = open.find({value.dateKey, value.cents});
        if (found == open.end() || found->second.empty()) {
            ++missed;
            continue;
        }
        SetTicked(found->second.back(), true);
        // Each row is used up by one value, so equal transactions on a statement need equally many
        // records.
        found->second.pop_back();
    }
    return missed;
}

std::vector<size_t> ReconcileSession::TickedPositions() const {
    std::vector<size_t> positions;
    for (size_t i = 0; i < ticked_.size(); ++i)
        if (ticked_[i]) positions.push_back(i);
    return positions;
}

std::vector<RecordRef> ReconcileSession::TickedRefs() const {
    std::vector<RecordRef> refs;
    // Made from the records as they are now; a later edit of date, number, description or amounts
    // changes the fingerprint.
    for (size_t position : TickedPositions()) refs.push_back(RefOf(*records_[position], position));
    return refs;
}
