/*
 * Edits one scheduled transaction in a dialog whose layout is built in code. RunScheduleEditor
 * places the controls and runs EditorProc, which fills them from the given schedule by way of
 * FieldsOf. On OK, Read gathers the fields as texts and list positions, and ScheduleFromFields
 * either makes a schedule, which goes into the caller's result, or names a problem, and the dialog
 * stays open.
 */
#include "workflows/schedule_editor_dialog.h"

#include "core/schedule_fields.h"
#include "window_kit/dialogs/inline_dialog.h"
#include "workflows/schedule_ids.h"

namespace {
// The number by which a dialog template names the system's Edit class.
constexpr WORD EditAtom = 0x0081;

const char* const NumberChoices[] = {"None", "Next check number"};
const char* const KindChoices[] = {"Payment", "Deposit"};
// EnableFields casts the position in this list to ScheduleFrequency: "Twice a month" stands third,
// so its position 2 must equal TwiceAMonth. A new text or another order needs the same change in
// the enum.
const char* const FrequencyChoices[] = {"Weekly",
                                        "Every 2 weeks",
                                        "Twice a month, on the days below",
                                        "Monthly, on the first date's day",
                                        "Monthly, on the last day",
                                        "Every N months, on the first date's day",
                                        "Yearly"};
// Cast to ScheduleEnd by position in the same way.
const char* const EndChoices[] = {"Never", "After this many times:", "On this date:"};
const char* const WhenDueChoices[] = {"Remind me", "Enter it by itself"};

// Carries RunScheduleEditor's arguments and result to EditorProc. It owns neither, and as both
// pointers lead to that call's data, the dialog must be closed before the call returns.
struct EditorState {
    const ScheduleEditorArgs* args;
    ScheduleEditorResult* result;
};

std::string TextOf(HWND dialog, int id) {
    // Zeroed, so a field without text gives an empty string; longer text is cut at 255 characters.
    char buffer[256] = {};
    GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return buffer;
}

int Choice(HWND dialog, int id) {
    LRESULT chosen = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
    // No selection counts as the first choice, so callers get a position they can use without a
    // check.
    return chosen == CB_ERR ? 0 : static_cast<int>(chosen);
}

// N comes from the array itself, so the range check follows the number of texts. A position
// outside it falls back to the first: of the seven frequencies 0 to 6 are kept, and 7 would show
// "Weekly".
template <size_t N>
void FillChoices(HWND dialog, int id, const char* const (&choices)[N], int selected) {
    for (const char* choice : choices)
        SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, selected >= 0 && selected < static_cast<int>(N) ? selected : 0,
                        0);
}

// The fields that mean something for the frequency and end chosen.
void EnableFields(HWND dialog) {
    auto frequency = static_cast<ScheduleFrequency>(Choice(dialog, ScheduleFrequencyId));
    auto end = static_cast<ScheduleEnd>(Choice(dialog, ScheduleEndId));
    // Greying only keeps the user out: the text stays in the field, is there again when the choice
    // comes back, and is still collected by Read.
    EnableWindow(GetDlgItem(dialog, ScheduleFirstDayId), frequency == ScheduleFrequency::TwiceAMonth);
    EnableWindow(GetDlgItem(dialog, ScheduleSecondDayId), frequency == ScheduleFrequency::TwiceAMonth);
    EnableWindow(GetDlgItem(dialog, ScheduleMonthsId), frequency == ScheduleFrequency::EveryNMonths);
    EnableWindow(GetDlgItem(dialog, ScheduleEndCountId), end == ScheduleEnd::AfterCount);
    EnableWindow(GetDlgItem(dialog, ScheduleEndDateId), end == ScheduleEnd::OnDate);
}

void Fill(HWND dialog, const ScheduleEditorArgs& args) {
    ScheduleFields f = FieldsOf(args.schedule, args.dateFormat);
    // Limits typing only; a longer description set by the next line is not cut.
    SendDlgItemMessageA(dialog, ScheduleDescriptionId, EM_LIMITTEXT, 88, 0);
    SetDlgItemTextA(dialog, ScheduleDescriptionId, f.description.c_str());
    SetDlgItemTextA(dialog, ScheduleAmountId, f.amount.c_str());
    SetDlgItemTextA(dialog, ScheduleFirstDateId, f.firstDate.c_str());
    SetDlgItemTextA(dialog, ScheduleFirstDayId, f.firstDay.c_str());
    SetDlgItemTextA(dialog, ScheduleSecondDayId, f.secondDay.c_str());
    SetDlgItemTextA(dialog, ScheduleMonthsId, f.everyMonths.c_str());
    SetDlgItemTextA(dialog, ScheduleEndCountId, f.endCount.c_str());
    SetDlgItemTextA(dialog, ScheduleEndDateId, f.endDate.c_str());
    FillChoices(dialog, ScheduleNumberId, NumberChoices, f.number);
    FillChoices(dialog, ScheduleKindId, KindChoices, f.isDeposit);
    FillChoices(dialog, ScheduleFrequencyId, FrequencyChoices, f.frequency);
    FillChoices(dialog, ScheduleEndId, EndChoices, f.end);
    FillChoices(dialog, ScheduleWhenDueId, WhenDueChoices, f.whenDue);
    // Comes last because it reads the lists filled above, and a selection set from code sends no
    // CBN_SELCHANGE that would call it.
    EnableFields(dialog);
}

// Mirrors Fill control by control. A field left out here would reach ScheduleFromFields with its
// default instead of what the user entered.
ScheduleFields Read(HWND dialog) {
    ScheduleFields f;
    f.description = TextOf(dialog, ScheduleDescriptionId);
    f.amount = TextOf(dialog, ScheduleAmountId);
    f.firstDate = TextOf(dialog, ScheduleFirstDateId);
    f.firstDay = TextOf(dialog, ScheduleFirstDayId);
    f.secondDay = TextOf(dialog, ScheduleSecondDayId);
    f.everyMonths = TextOf(dialog, ScheduleMonthsId);
    f.endCount = TextOf(dialog, ScheduleEndCountId);
    f.endDate = TextOf(dialog, ScheduleEndDateId);
    f.number = Choice(dialog, ScheduleNumberId);
    f.isDeposit = Choice(dialog, ScheduleKindId);
    f.frequency = Choice(dialog, ScheduleFrequencyId);
    f.end = Choice(dialog, ScheduleEndId);
    f.whenDue = Choice(dialog, ScheduleWhenDueId);
    return f;
}

INT_PTR CALLBACK EditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<EditorState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        // Taken from lParam because state was read before the pointer was stored and is still null
        // here.
        Fill(dialog, *reinterpret_cast<EditorState*>(lParam)->args);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case ScheduleFrequencyId:
        case ScheduleEndId:
            if (HIWORD(wParam) == CBN_SELCHANGE) EnableFields(dialog);
            return TRUE;
        case IDOK: {
            const ScheduleEditorArgs& args = *state->args;
            ScheduleFromFieldsResult made =
                ScheduleFromFields(Read(dialog), args.schedule, args.resumeFrom, args.dateFormat);
            // The result is untouched until the fields are accepted, so the user can correct them
            // and try again, or cancel and leave ok false.
            if (!made.ok) {
                MessageBoxA(dialog, made.problem.c_str(), args.caption.c_str(), MB_OK | MB_ICONINFORMATION);
                return TRUE;
            }
            state->result->ok = true;
            state->result->schedule = made.schedule;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

}  // namespace

ScheduleEditorResult RunScheduleEditor(HWND owner, const ScheduleEditorArgs& args) {
    ScheduleEditorResult result;
    InlineDialog d(args.caption.c_str(), 280, 236);
    const DWORD edit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    // Top of row i in dialog units, 18 apart: row 0 is at 8 and row 9 at 170, where the closing
    // note ends at 192, above the buttons at 214. Labels sit 2 lower to line up with the text in
    // the boxes.
    auto row = [](int i) { return static_cast<short>(8 + i * 18); };
    // A label with an access key comes just before its control, because the key moves the focus to
    // the next control in order. The ten marked letters all differ and should stay so.
    d.Label("&Description:", 0, 7, row(0) + 2, 80, 10);
    // 90 + 183 ends at 273, which leaves a margin of 7 in the width of 280. Shared rows end there
    // too: 210 + 63 for the amount, 230 + 43 for the end date.
    d.Add(nullptr, EditAtom, "", edit, 90, row(0), 183, 13, ScheduleDescriptionId);
    d.Label("&Number:", 0, 7, row(1) + 2, 80, 10);
    d.DropList(ScheduleNumberId, 90, row(1), 183);
    d.Label("&Payment or deposit:", 0, 7, row(2) + 2, 80, 10);
    d.DropList(ScheduleKindId, 90, row(2), 80);
    d.Label("A&mount:", 0, 177, row(2) + 2, 30, 10);
    d.Add(nullptr, EditAtom, "", edit | ES_RIGHT, 210, row(2), 63, 13, ScheduleAmountId);
    d.Label("&First date:", 0, 7, row(3) + 2, 80, 10);
    d.Add(nullptr, EditAtom, "", edit, 90, row(3), 60, 13, ScheduleFirstDateId);
    d.Label("F&requency:", 0, 7, row(4) + 2, 80, 10);
    d.DropList(ScheduleFrequencyId, 90, row(4), 183);
    d.Label("Twice a month on da&ys:", 0, 7, row(5) + 2, 80, 10);
    d.Add(nullptr, EditAtom, "", edit, 90, row(5), 24, 13, ScheduleFirstDayId);
    d.Label("and", 0, 118, row(5) + 2, 16, 10);
    d.Add(nullptr, EditAtom, "", edit, 136, row(5), 24, 13, ScheduleSecondDayId);
    d.Label("(31: the last day)", 0, 166, row(5) + 2, 107, 10);
    d.Label("Every N m&onths, N:", 0, 7, row(6) + 2, 80, 10);
    d.Add(nullptr, EditAtom, "", edit, 90, row(6), 24, 13, ScheduleMonthsId);
    d.Label("&Ends:", 0, 7, row(7) + 2, 80, 10);
    d.DropList(ScheduleEndId, 90, row(7), 100);
    d.Add(nullptr, EditAtom, "", edit, 196, row(7), 30, 13, ScheduleEndCountId);
    d.Add(nullptr, EditAtom, "", edit, 230, row(7), 43, 13, ScheduleEndDateId);
    d.Label("&When it is due:", 0, 7, row(8) + 2, 80, 10);
    d.DropList(ScheduleWhenDueId, 90, row(8), 183);
    d.Label("Dates and amounts as in the register. The date format is the one of Options > Date Format.", 0, 7,
            row(9) + 2, 266, 20);
    d.Button("OK", IDOK, 165, 214, 50, true);
    d.Button("Cancel", IDCANCEL, 223, 214, 50);
    EditorState state = {&args, &result};
    d.Run(owner, EditorProc, reinterpret_cast<LPARAM>(&state));
    return result;
}
