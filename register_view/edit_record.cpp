// Loading a row, reading it back into its record with every check, and the
// small focus helpers of one grid row.
#include "register_view/edit_record.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "register_view/entry_keys.h"
#include "register_view/input_messages.h"
#include "storage/log.h"

namespace {
FieldKind KindOf(int field) {
    switch (field) {
    case DESCRIPTION_FLD: return FieldKindDescription;
    case PAYMENT_FLD:
    case DEPOSIT_FLD: return FieldKindAmount;
    case BALANCE_FLD: return FieldKindBalance;
    default: return FieldKindText;
    }
}

// Copies at most limit characters of a fixed field that may lack its terminator.
std::string Bounded(const char* text, size_t limit) { return std::string(text, strnlen(text, limit)); }

void CopyInto(char* dest, size_t size, const char* text, size_t limit) {
    std::memset(dest, 0, size);
    size_t length = strnlen(text, limit);
    if (length > size - 1) length = size - 1;
    std::memcpy(dest, text, length);
}
}  // namespace

EditRecord::EditRecord(int row, EditWindw& grid) : grid_(grid), m_BaseId(1130 + row * FieldCount), m_Row(row) {
    for (int field = 0; field < FieldCount; ++field)
        Fields[field] = new EditField(m_BaseId + field, KindOf(field));
}

EditRecord::~EditRecord() {
    for (EditField* field : Fields) delete field;
}

Register& EditRecord::Ledger() const { return grid_.Ledger(); }

TransRecord* EditRecord::ShownRecord() const {
    TransNode* node = grid_.Rows().rowNodes[m_Row];
    return node ? &node->record : nullptr;
}

bool EditRecord::ShowsLastTransaction() const {
    TransNode* node = grid_.Rows().rowNodes[m_Row];
    if (!node || node != Ledger().tail) return false;
    return m_Row == grid_.LastRow() || grid_.Rows().rowNodes[m_Row + 1] == nullptr;
}

void EditRecord::Load(const TransRecord& record) {
    Fields[RECONCILE_FLD]->SetText(Bounded(record.reconciled, 1).c_str());
    std::string key = Bounded(record.dateKey, 8);
    Fields[DATE_FLD]->SetText(g_Date.KeyToDisplay(key.c_str()));
    Fields[NUM_FLD]->SetText(Bounded(record.number, 4).c_str());
    Fields[DESCRIPTION_FLD]->SetText(Bounded(record.description, 89).c_str());
    m_Payment = record.payment;
    m_Deposit = record.deposit;
    Fields[PAYMENT_FLD]->SetText(record.payment == 0.0 ? "" : FormatAmount(record.payment).c_str());
    Fields[DEPOSIT_FLD]->SetText(record.deposit == 0.0 ? "" : FormatAmount(record.deposit).c_str());
}

void EditRecord::ShowBalance(double value) { Fields[BALANCE_FLD]->SetText(FormatBalance(value).c_str()); }

void EditRecord::Clear() {
    for (EditField* field : Fields) field->SetText("");
    m_FocusField = DATE_FLD;
}

void EditRecord::ShowAmountError() { ShowInputMessage(AmountErrorText, AmountErrorCaption); }

bool EditRecord::ReadAmount(int field, double& value) {
    char raw[FieldReadSize];
    Fields[field]->ReadRaw(raw, sizeof raw);
    char text[FieldTextSize];
    Fields[field]->GetInput(text);
    if (Fields[field]->TakeInvalid()) {
        // A stored amount beyond what may be typed (the opening balance of an
        // account created below -999,999.99 is such a payment) is shown as it
        // is; left unchanged it stays, or its row could never be left again.
        const TransRecord* record = ShownRecord();
        double stored = !record ? 0.0 : field == PAYMENT_FLD ? record->payment : record->deposit;
        if (stored > 0.0 && stored <= DisplayLimit && WithSeparators(FormatAmount(stored)) == raw) {
            value = stored;
            return true;
        }
        return false;
    }
    value = AmountInCentsFromText(text);
    // An amount left as it is shown keeps its stored bytes: a stored 10.125
    // shows as 10.13, and reading the row back must not rewrite it.
    const TransRecord* record = ShownRecord();
    double stored = !record ? 0.0 : field == PAYMENT_FLD ? record->payment : record->deposit;
    if (stored != value && std::isfinite(stored) && AmountAsShown(stored) == value) value = stored;
    return true;
}

TransNode* EditRecord::NodeHolding(const TransRecord& record) const {
    TransNode* node = grid_.Rows().rowNodes[m_Row];
    return node && &node->record == &record ? node : nullptr;
}

void EditRecord::NoteEdit(const TransRecord& record, const TransRecord& before) const {
    if (TransNode* node = NodeHolding(record)) Ledger().NoteEdit(node, before);
    else Ledger().NoteChangedRecords();
}

int EditRecord::GetInput(TransRecord& record, int eventKind) {
    const TransRecord before = record;
    m_InputError = false;
    m_DateState = DateInvalid;
    char text[FieldTextSize];
    // The balances are brought up to date from this row only, and only when
    // its amounts or its mark changed (NoteEdit with before).

    Fields[RECONCILE_FLD]->GetInput(text);
    text[1] = '\0';
    if (text[0] != 'R' && text[0] != '\0') {
        ShowInputMessage(OnlyLetterRText, EntryErrorCaption);
        Fields[RECONCILE_FLD]->SetText("");
        m_InputError = true;
        return 1;
    }
    record.reconciled[0] = text[0];
    record.reconciled[1] = '\0';

    Fields[DATE_FLD]->GetInput(text);
    if (!g_Date.ParseDate(text)) {
        NoteEdit(record, before);
        ShowRegisterDateMessage();
        m_InputError = true;
        return 1;
    }
    m_DateState = DateValid;
    // A date left as it is shown keeps its stored bytes: a year typed with four
    // digits shows with two, and files from other tools do not always fill the
    // day of the year; reading such a date back would change a record nobody
    // touched.
    std::string storedKey = Bounded(record.dateKey, 8);
    bool dateAsShown = !storedKey.empty() && std::strcmp(text, g_Date.KeyToDisplay(storedKey.c_str())) == 0;
    if (!dateAsShown) {
        CopyInto(record.dateKey, sizeof record.dateKey, g_Date.dateKey, 8);
        record.year = static_cast<uint16_t>(g_Date.year);
        record.dayOfYear = static_cast<uint16_t>(g_Date.dayOfYear);
    }

    // A text left as it is shown keeps its stored bytes too (whatever follows
    // its zero, a number value another tool worked out).
    Fields[NUM_FLD]->GetInput(text);
    if (Bounded(record.number, 4) != text) {
        CopyInto(record.number, sizeof record.number, text, 4);
        record.numberValue = static_cast<uint16_t>(IntFromText(record.number));
    }

    Fields[DESCRIPTION_FLD]->GetInput(text);
    if (Bounded(record.description, 89) != text) CopyInto(record.description, sizeof record.description, text, 88);

    if (!ReadAmount(PAYMENT_FLD, m_Payment)) {
        NoteEdit(record, before);
        NoteRejectedRecord(grid_.ShownAccount(), record, before);
        ShowAmountError();
        m_InputError = true;
        return 1;
    }
    if (!ReadAmount(DEPOSIT_FLD, m_Deposit)) {
        NoteEdit(record, before);
        NoteRejectedRecord(grid_.ShownAccount(), record, before);
        LogMessage("2 EditRecord::GetInput");
        ShowAmountError();
        m_InputError = true;
        return 1;
    }

    bool keepPayment;
    bool emptyOther = false;
    if (m_Deposit == 0.0 && m_Payment != 0.0) {
        keepPayment = true;
    } else if (m_Payment == 0.0 && m_Deposit != 0.0) {
        keepPayment = false;
    } else {
        int userField = eventKind == GridEventKey ? m_PrevFocusField : m_FocusField;
        keepPayment = userField == PAYMENT_FLD;
        emptyOther = true;
    }
    if (keepPayment) {
        record.payment = m_Payment;
        record.deposit = 0.0;
    } else {
        record.deposit = m_Deposit;
        record.payment = 0.0;
    }

    // A total already beyond the display range (shown in the star form) never
    // stops a row that does not change it: saving and closing stay possible.
    bool changesTotals = record.payment != before.payment || record.deposit != before.deposit ||
                         record.reconciled[0] != before.reconciled[0];
    NoteEdit(record, before);
    BalanceStatus status = Ledger().UpdateBalances();
    if (status != BalanceOk && changesTotals) {
        ShowBalanceStatusMessage(status);
        const TransRecord rejected = record;
        if (keepPayment) record.deposit = m_Deposit;
        else record.payment = m_Payment;
        NoteEdit(record, rejected);
        NoteRejectedRecord(grid_.ShownAccount(), record, before);
        m_DateState = DateInvalid;
        m_InputError = true;
        return 1;
    }
    if (emptyOther) {
        Fields[keepPayment ? DEPOSIT_FLD : PAYMENT_FLD]->SetText("");
        // One of the two amounts the record held is gone: the totals change.
        grid_.ShowTotals();
    }
    m_Payment = m_Deposit = 0.0;
    NoteCommittedRecord(grid_.ShownAccount(), before, record);
    // Reading the row back can change a record nobody typed in (a year kept
    // with four digits shown with two, one of two stored amounts): the file
    // must get the record the register now holds.
    if (std::memcmp(&before, &record, sizeof record) != 0) Ledger().MarkModified();
    return 0;
}

bool EditRecord::ReadDateState() {
    m_DateState = DateInvalid;
    char text[FieldTextSize];
    Fields[DATE_FLD]->GetInput(text);
    if (text[0] == '\0') {
        m_DateState = DateEmpty;
        // Not untouched: a dated record whose new date is not saved yet, or an
        // amount the amount check put into a blank record at once.
        const TransNode* node = grid_.Rows().rowNodes[m_Row];
        static const TransRecord blank{};
        return !node || std::memcmp(&node->record, &blank, sizeof blank) == 0;
    }
    if (g_Date.ParseDate(text)) m_DateState = DateValid;
    return false;
}

void EditRecord::ValidateDate() {
    m_DateState = DateInvalid;
    char text[FieldTextSize];
    Fields[DATE_FLD]->GetInput(text);
    if (g_Date.ParseDate(text)) {
        m_DateState = DateValid;
        return;
    }
    ShowRegisterDateMessage();
    SetRecordFocus(-1);
}

bool EditRecord::IsRecordEmpty() {
    char r[2], num[5], description[90], payment[FieldReadSize], deposit[FieldReadSize];
    Fields[RECONCILE_FLD]->ReadRaw(r, sizeof r);
    Fields[NUM_FLD]->ReadRaw(num, sizeof num);
    Fields[DESCRIPTION_FLD]->ReadRaw(description, sizeof description);
    Fields[PAYMENT_FLD]->ReadRaw(payment, sizeof payment);
    Fields[DEPOSIT_FLD]->ReadRaw(deposit, sizeof deposit);
    return !r[0] && !num[0] && !description[0] && !payment[0] && !deposit[0];
}

bool EditRecord::TakeInputError() {
    bool error = m_InputError;
    m_InputError = false;
    return error;
}

void EditRecord::SetRecordFocus(int field) {
    if (field != -1) m_FocusField = field;
    Fields[m_FocusField]->SetFocusToField();
    Fields[m_FocusField]->SelectAll();
}

void EditRecord::SetFocusField(int field) {
    if (field != -1) m_FocusField = field;
}

void EditRecord::setDateField() {
    if (m_FocusField != DATE_FLD) {
        ShowInputMessage(CursorInDateText, IncorrectLocationCaption);
        LogMessage("EditRecord::setDateField: SetRecordFocus");
        SetRecordFocus(-1);
        return;
    }
    Fields[DATE_FLD]->SetText("");
    Fields[DATE_FLD]->SetText(g_Date.KeyToDisplay(g_Date.TodayKey()));
    Ledger().MarkModified();
}
