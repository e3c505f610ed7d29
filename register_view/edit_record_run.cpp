// RunWindow: the check of the focused field and the decision where the focus
// goes after a key.
#include "core/money.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/edit_record.h"
#include "register_view/entry_keys.h"
#include "register_view/input_messages.h"
#include "storage/log.h"

namespace {
// A click is tested before the kind because it comes as a pointer event, which the second test
// would turn into KeyActionNone. Keys without a case, such as GridKeyCutPaste, also give
// KeyActionNone, and the date and amount checks then leave the half-typed cell unjudged.
int KeyActionOf(const GridEvent& event) {
    if (event.action == GridActionClick) return KeyActionClick;
    if (event.kind != GridEventKey) return KeyActionNone;
    switch (event.key) {
    case GridKeyTab:
    case GridKeyShiftTab: return KeyActionTab;
    case GridKeyEnter: return KeyActionEnter;
    case GridKeyUp: return KeyActionUp;
    case GridKeyDown: return KeyActionDown;
    case GridKeyPageDown: return KeyActionPageDown;
    case GridKeyPageUp: return KeyActionPageUp;
    default: return KeyActionNone;
    }
}

// The field that Tab (and Enter, unless the row is finished) moves to.
int NextFieldInRow(int field) {
    // Deposit has no case of its own: it takes the default and wraps round to R. Balance is never
    // a target, since it is not typed into.
    switch (field) {
    case RECONCILE_FLD: return DATE_FLD;
    case DATE_FLD: return NUM_FLD;
    case NUM_FLD: return DESCRIPTION_FLD;
    case DESCRIPTION_FLD: return PAYMENT_FLD;
    case PAYMENT_FLD: return DEPOSIT_FLD;
    default: return RECONCILE_FLD;
    }
}

// Shift+Tab: the other way round the row, from Date to R.
int PreviousFieldInRow(int field) {
    switch (field) {
    case RECONCILE_FLD: return DEPOSIT_FLD;
    case NUM_FLD: return DATE_FLD;
    case DESCRIPTION_FLD: return NUM_FLD;
    case PAYMENT_FLD: return DESCRIPTION_FLD;
    case DEPOSIT_FLD: return PAYMENT_FLD;
    // Date ends up here, which closes the circle: R, Deposit, Payment, Description, Num, Date, R.
    default: return RECONCILE_FLD;
    }
}
}  // namespace

// False stops Decide before ApplyTable, so m_Action keeps the ActionNothing set by RunWindow and
// m_FocusField stays on R. An empty cell passes; otherwise only the first character is tested.
bool EditRecord::ApplyRRule() {
    char text[FieldTextSize];
    Fields[RECONCILE_FLD]->GetInput(text);
    if (text[0] == 'R' || text[0] == '\0') return true;
    ShowInputMessage(OnlyLetterRText, EntryErrorCaption);
    Fields[RECONCILE_FLD]->SetText("");
    LogMessage("EditRecord::RunWindow: SetRecordFocus");
    SetRecordFocus(-1);
    return false;
}

bool EditRecord::ApplyDateRule(const GridEvent& event) {
    // Only the last transaction may be left without a date, so any other row goes straight to the
    // full check. For the last one the state is read first, and ValidateDate is called just where
    // a date is really required.
    if (!ShowsLastTransaction()) {
        ValidateDate();
    } else {
        if (ReadDateState()) grid_.DiscardUntouchedRow();
        if (m_DateState == DateInvalid) {
            ValidateDate();
        } else if (m_DateState == DateEmpty) {
            bool leavesDownward =
                event.kind == GridEventKey && (event.key == GridKeyTab || event.key == GridKeyEnter ||
                                               event.key == GridKeyDown || event.key == GridKeyPageDown);
            // An empty new row may be left upward; any other way it needs a date.
            if (!IsRecordEmpty() || leavesDownward) ValidateDate();
        }
    }
    // DateEmpty passes as well as DateValid. That is how Up gets out of an empty new row, while an
    // invalid date keeps the focus where it is.
    return m_DateState != DateInvalid;
}

// Reads the amount, writes it to the stored record and recomputes the balances, in that order.
// Both failures set ActionRejected and return false, so ApplyTable cannot replace the rejection
// with a move.
bool EditRecord::ApplyAmountRule(const GridEvent& event) {
    bool payment = m_FocusField == PAYMENT_FLD;
    EditField* field = Fields[m_FocusField];
    if (payment) {
        LogMessage("1 EditRecord::RunWindow m_FocusField == PAYMENT_FLD");
        if (event.kind == GridEventKey) {
            char raw[FieldReadSize];
            field->ReadRaw(raw, sizeof raw);
            LogMessage("3 ERROR EditRecord::RunWindow Fields[m_FocusField]->GetInput(strInput) = %s", raw);
        }
    }
    // The text is not read for such an event, so the stored amount and m_Payment or m_Deposit stay
    // as they were.
    if (field->m_KeyAction == KeyActionNone) return true;
    double value = 0.0;
    if (!ReadAmount(m_FocusField, value)) {
        ShowAmountError();
        if (payment) LogMessage("3 EditRecord::RunWindow");
        m_Action = ActionRejected;
        return false;
    }
    (payment ? m_Payment : m_Deposit) = value;
    TransRecord* record = ShownRecord();
    // The copy must be taken before the amount is written: the Note functions compare the old
    // record with the new one.
    const TransRecord before = record ? *record : TransRecord{};
    if (record) {
        (payment ? record->payment : record->deposit) = value;
        NoteEdit(*record, before);
    }
    BalanceStatus status = Ledger().UpdateBalances();
    if (status != BalanceOk) {
        ShowBalanceStatusMessage(status);
        m_Action = ActionRejected;
        (payment ? m_Payment : m_Deposit) = 0.0;
        if (record) NoteRejectedRecord(grid_.ShownAccount(), *record, before);
        return false;
    }
    // The commit that follows finds the amount already stored.
    if (record) NoteCommittedRecord(grid_.ShownAccount(), before, *record);
    // A row holds a payment or a deposit, so a non-zero amount clears the other member; zero
    // leaves it alone. The action set here lasts only if ApplyTable makes no choice of its own.
    if (value != 0.0) {
        (payment ? m_Deposit : m_Payment) = 0.0;
        m_Action = ActionAmountChanged;
    }
    return true;
}

void EditRecord::ApplyTable(const GridEvent& event) {
    if (event.kind != GridEventKey) return;
    switch (event.key) {
    case GridKeyUp: m_Action = ActionPreviousRow; return;
    case GridKeyDown: m_Action = ActionNextRow; return;
    case GridKeyPageDown: m_Action = ActionPageDown; return;
    case GridKeyPageUp: m_Action = ActionPageUp; return;
    case GridKeyShiftTab: {
        // The field being left is kept because m_FocusField changes on the next line, and the
        // action depends on where the focus came from.
        int field = m_FocusField;
        m_FocusField = PreviousFieldInRow(field);
        m_Action = field == DATE_FLD ? ActionDateAccepted : ActionWithinRow;
        return;
    }
    case GridKeyTab:
    case GridKeyEnter: break;
    default: return;
    }
    bool enter = event.key == GridKeyEnter;
    int field = m_FocusField;
    // With 25.00 in Payment, Enter finishes the row and the next one starts at Date. With 0 in
    // Payment it goes on to Deposit, where Enter finishes the row whatever the amount. Tab never
    // finishes a row.
    bool finishesRow = enter && ((field == PAYMENT_FLD && m_Payment != 0.0) || field == DEPOSIT_FLD);
    if (finishesRow) {
        m_FocusField = DATE_FLD;
        m_Action = ActionNextRow;
        return;
    }
    m_FocusField = NextFieldInRow(field);
    m_Action = field == DATE_FLD ? ActionDateAccepted : ActionWithinRow;
}

RecordAction EditRecord::RunWindow(const GridEvent& event) {
    // Saved before Decide, because ApplyTable may overwrite m_FocusField with the field to go to.
    m_PrevFocusField = m_FocusField;
    // Decide returns early in several places; without this reset such an event would repeat the
    // action of the one before.
    m_Action = ActionNothing;
    Decide(event);
    return static_cast<RecordAction>(m_Action);
}

void EditRecord::Decide(const GridEvent& event) {
    // The index is used on Fields just below, so a value outside the six typed fields, Balance
    // included, ends here.
    if (m_FocusField < RECONCILE_FLD || m_FocusField > DEPOSIT_FLD) return;
    EditField* focused = Fields[m_FocusField];
    // Set before the checks, since the date and amount cases read it to tell whether the event
    // calls for judging the cell.
    focused->m_KeyAction = KeyActionOf(event);

    switch (m_FocusField) {
    case RECONCILE_FLD:
        if (!ApplyRRule()) return;
        break;
    case DATE_FLD:
        if (focused->m_KeyAction == KeyActionNone) return;
        if (!ApplyDateRule(event)) return;
        // Stands only if ApplyTable makes no choice: Down in a valid date still becomes
        // ActionNextRow.
        m_Action = ActionDateAccepted;
        break;
    case PAYMENT_FLD:
    case DEPOSIT_FLD:
        if (!ApplyAmountRule(event)) return;
        break;
    default: break;
    }
    ApplyTable(event);
}
