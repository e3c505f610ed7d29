#pragma once
// One grid row: seven edit fields through which one TransRecord is shown and
// typed, the checks and messages of reading it back, and where the focus goes
// after each key.
#include "core/register.h"
#include "core/trans_record.h"
#include "register_view/edit_field.h"
#include "register_view/grid_event.h"

class EditWindw;

// What RunWindow decided; EditWindw carries it out.
enum RecordAction {
    ActionNothing = 0,
    ActionNextRow = 1,
    ActionPreviousRow = 2,
    ActionAmountChanged = 3,
    ActionPageDown = 4,
    ActionPageUp = 5,
    ActionDateAccepted = 8,
    ActionWithinRow = 9,
    ActionRejected = 11,
};

// How the last event affects a field (EditField::m_KeyAction).
enum KeyAction {
    KeyActionNone = 0,
    KeyActionTab = 1,
    KeyActionEnter = 2,
    KeyActionUp = 3,
    KeyActionDown = 4,
    KeyActionPageDown = 6,
    KeyActionPageUp = 7,
    KeyActionClick = 10,
};

enum DateState { DateInvalid = 0, DateValid = 1, DateEmpty = 2 };

class EditRecord {
public:
    EditRecord(int row, EditWindw& grid);
    ~EditRecord();
    EditRecord(const EditRecord&) = delete;
    EditRecord& operator=(const EditRecord&) = delete;

    void Load(const TransRecord& record);
    void ShowBalance(double value);
    void Clear();
    // 1 when the row was rejected (after its message), 0 when the record was
    // updated.  eventKind: the kind of the event being handled (0 outside an
    // event, e.g. a menu command); a key event judges the amounts by the field
    // the user has just left.
    int GetInput(TransRecord& record, int eventKind = 0);
    // Reads the date cell into m_DateState.  True when it is empty over a
    // wholly blank stored record: an untouched new row.
    bool ReadDateState();
    void ValidateDate();
    bool IsRecordEmpty();
    bool TakeInputError();
    // What the grid is to do after the event in this row.
    RecordAction RunWindow(const GridEvent& event);
    void SetRecordFocus(int field);
    void SetFocusField(int field);
    void setDateField();

    int BaseId() const { return m_BaseId; }
    int Row() const { return m_Row; }

    int m_DateState = DateInvalid;
    double m_Payment = 0.0;
    double m_Deposit = 0.0;
    int m_FocusField = DATE_FLD;
    int m_PrevFocusField = DATE_FLD;
    EditField* Fields[FieldCount] = {};
    bool m_InputError = false;

private:
    bool ShowsLastTransaction() const;
    TransRecord* ShownRecord() const;
    bool ApplyRRule();
    bool ApplyDateRule(const GridEvent& event);
    bool ApplyAmountRule(const GridEvent& event);
    void ApplyTable(const GridEvent& event);
    void Decide(const GridEvent& event);
    void ShowAmountError();
    bool ReadAmount(int field, double& value);
    // The register's node of a record this row read into (null for any other record).
    TransNode* NodeHolding(const TransRecord& record) const;
    void NoteEdit(const TransRecord& record, const TransRecord& before) const;

    Register& Ledger() const;

    EditWindw& grid_;
    int m_Action = ActionNothing;  // RunWindow's decision while it is made
    int m_BaseId;
    int m_Row;
};
