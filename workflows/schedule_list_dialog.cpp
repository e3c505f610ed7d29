#include "workflows/schedule_list_dialog.h"

#include <vector>

#include "core/money.h"
#include "core/schedule_occurrences.h"
#include "core/schedule_text.h"
#include "window_kit/dialogs/inline_dialog.h"
#include "workflows/schedule_editor_dialog.h"
#include "workflows/schedule_ids.h"

namespace {
constexpr WORD EditAtom = 0x0081, ListBoxAtom = 0x0083;
const char* const Caption = "Scheduled Transactions";
const int DaysChoices[] = {30, 60, 90};

struct ListState {
    const ScheduleListArgs* args;
    ScheduleBook book;
    bool changed = false;
    ScheduleListResult* result;
};

int Selected(HWND dialog) {
    LRESULT index = SendDlgItemMessageA(dialog, ScheduleListId, LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : static_cast<int>(index);
}

void FillList(HWND dialog, const ListState& state, int select) {
    HWND list = GetDlgItem(dialog, ScheduleListId);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const Schedule& s : state.book.schedules) {
        std::string line = ScheduleLine(s, state.args->dateFormat);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    int count = static_cast<int>(state.book.schedules.size());
    if (select >= count) select = count - 1;
    if (select >= 0) SendMessageA(list, LB_SETCURSEL, select, 0);
    EnableWindow(GetDlgItem(dialog, ScheduleEditId), count > 0);
    EnableWindow(GetDlgItem(dialog, ScheduleDeleteId), count > 0);
}

void NewSchedule(HWND dialog, ListState& state) {
    Schedule fresh;
    fresh.firstDate = state.args->today;
    fresh.description.clear();
    ScheduleEditorArgs args = {fresh, {1, 1, 1}, state.args->dateFormat, "New Scheduled Transaction"};
    ScheduleEditorResult made = RunScheduleEditor(dialog, args);
    if (!made.ok) return;
    made.schedule.doneCount = 0;
    made.schedule.nextDue = FirstDueFrom(made.schedule, made.schedule.firstDate);
    state.book.schedules.push_back(made.schedule);
    state.changed = true;
    FillList(dialog, state, static_cast<int>(state.book.schedules.size()) - 1);
}

void EditSchedule(HWND dialog, ListState& state) {
    int index = Selected(dialog);
    if (index < 0) return;
    Schedule& old = state.book.schedules[index];
    // Entered and skipped ones stay done; an ended one starts again after today.
    CalendarDay resume = HasDay(old.nextDue) ? old.nextDue : OccurrenceAfter(old, state.args->today);
    if (!HasDay(resume)) resume = state.args->today;
    ScheduleEditorArgs args = {old, resume, state.args->dateFormat, "Edit Scheduled Transaction"};
    ScheduleEditorResult made = RunScheduleEditor(dialog, args);
    if (!made.ok) return;
    old = made.schedule;
    state.changed = true;
    FillList(dialog, state, index);
}

void DeleteSchedule(HWND dialog, ListState& state) {
    int index = Selected(dialog);
    if (index < 0) return;
    std::string question = "Delete the scheduled transaction \"" + state.book.schedules[index].description +
                           "\"?\nThe transactions it has entered stay in the register.";
    if (MessageBoxA(dialog, question.c_str(), Caption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    state.book.schedules.erase(state.book.schedules.begin() + index);
    state.changed = true;
    FillList(dialog, state, index);
}

bool ReadForecastSettings(HWND dialog, ListState& state) {
    LRESULT days = SendDlgItemMessageA(dialog, ForecastDaysId, CB_GETCURSEL, 0, 0);
    int chosen = days >= 0 && days < 3 ? DaysChoices[days] : DefaultForecastDays;
    char text[64] = {};
    GetDlgItemTextA(dialog, ForecastMinimumId, text, sizeof text);
    if (SignedAmountHasBadChars(text) || SignedAmountOutOfRange(text)) {
        MessageBoxA(dialog, "The balance to warn below must be an amount, such as 0.00 or 100.00.", Caption,
                    MB_OK | MB_ICONINFORMATION);
        return false;
    }
    double minimum = AmountInCentsFromText(text);
    if (chosen != state.book.forecastDays || minimum != state.book.forecastMinimum) state.changed = true;
    state.book.forecastDays = chosen;
    state.book.forecastMinimum = minimum;
    return true;
}

INT_PTR CALLBACK ListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<ListState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        state = reinterpret_cast<ListState*>(lParam);
        FillList(dialog, *state, 0);
        for (int days : DaysChoices) {
            std::string text = std::to_string(days) + " days";
            SendDlgItemMessageA(dialog, ForecastDaysId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        int chosen = state->book.forecastDays == 60 ? 1 : state->book.forecastDays == 90 ? 2 : 0;
        SendDlgItemMessageA(dialog, ForecastDaysId, CB_SETCURSEL, chosen, 0);
        SetDlgItemTextA(dialog, ForecastMinimumId, FormatAmount(state->book.forecastMinimum).c_str());
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case ScheduleNewId: NewSchedule(dialog, *state); return TRUE;
        case ScheduleEditId: EditSchedule(dialog, *state); return TRUE;
        case ScheduleListId:
            if (HIWORD(wParam) == LBN_DBLCLK) EditSchedule(dialog, *state);
            return TRUE;
        case ScheduleDeleteId: DeleteSchedule(dialog, *state); return TRUE;
        case IDOK:
            if (!ReadForecastSettings(dialog, *state)) return TRUE;
            state->result->changed = state->changed;
            state->result->book = state->book;
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
}  // namespace

ScheduleListResult RunScheduleList(HWND owner, const ScheduleListArgs& args) {
    ScheduleListResult result;
    InlineDialog d(Caption, 340, 190);
    d.Label("&Scheduled transactions:", 0, 7, 7, 200, 10);
    d.Add(nullptr, ListBoxAtom, "", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, 7, 19, 268, 120,
          ScheduleListId);
    d.Button("&New...", ScheduleNewId, 283, 19, 50);
    d.Button("&Edit...", ScheduleEditId, 283, 37, 50);
    d.Button("&Delete", ScheduleDeleteId, 283, 55, 50);
    d.Label("&Forecast:", 0, 7, 148, 40, 10);
    d.DropList(ForecastDaysId, 48, 146, 60);
    d.Label("ahead; &warn below:", 0, 114, 148, 70, 10);
    d.Add(nullptr, EditAtom, "", ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP, 186, 146, 50, 13,
          ForecastMinimumId);
    d.Button("OK", IDOK, 225, 169, 50, true);
    d.Button("Cancel", IDCANCEL, 283, 169, 50);
    ListState state{&args, args.book, false, &result};
    d.Run(owner, ListProc, reinterpret_cast<LPARAM>(&state));
    return result;
}
