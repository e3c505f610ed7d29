#include "workflows/import_dialogs.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "core/dates.h"
#include "core/money.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/inline_dialog.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"

const char* const ImportCaption = "Import";

namespace {
const char* const ColumnNames[6] = {"Date", "Num", "Description", "Amount", "Status", "Note"};
const int ColumnWidths[6] = {70, 45, 300, 80, 150, 190};

struct MappingState {
    const std::vector<std::string>* headings;
    const std::vector<std::string>* firstRow;
    CsvLayout* layout;
};

int* LayoutSlot(CsvLayout& layout, int id) {
    switch (id) {
    case MappingDateId: return &layout.date;
    case MappingDescriptionId: return &layout.description;
    case MappingAmountId: return &layout.amount;
    case MappingPaymentId: return &layout.payment;
    case MappingDepositId: return &layout.deposit;
    case MappingNumberId: return &layout.number;
    }
    return nullptr;
}

INT_PTR CALLBACK MappingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<MappingState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        state = reinterpret_cast<MappingState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        for (int id = MappingDateId; id <= MappingNumberId; ++id) {
            HWND list = GetDlgItem(dialog, id);
            SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("(none)"));
            for (size_t i = 0; i < state->headings->size(); ++i) {
                std::string item = std::to_string(i + 1) + ": " + (*state->headings)[i];
                SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
            }
            SendMessageA(list, CB_SETCURSEL, *LayoutSlot(*state->layout, id) + 1, 0);
        }
        std::string sample = "First row:";
        for (size_t i = 0; i < state->firstRow->size(); ++i)
            sample += " " + std::to_string(i + 1) + ": " + (*state->firstRow)[i] + ";";
        SetDlgItemTextA(dialog, MappingSampleId, sample.c_str());
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            CsvLayout chosen = *state->layout;
            for (int id = MappingDateId; id <= MappingNumberId; ++id)
                *LayoutSlot(chosen, id) =
                    static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0)) - 1;
            if (chosen.amount >= 0) chosen.payment = chosen.deposit = -1;
            chosen.memo = -1;
            if (!IsUsableLayout(chosen)) {
                MessageBoxA(dialog,
                            "Choose the columns that hold the date, the description and the amount "
                            "(or the payments and the deposits).",
                            ImportCaption, MB_OK | MB_ICONINFORMATION);
                return TRUE;
            }
            *state->layout = chosen;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

struct PreviewState {
    const std::vector<ImportCandidate>* candidates;
    const std::string* fileName;
    std::vector<bool>* chosen;
};

void FillPreview(HWND dialog, const PreviewState& state) {
    HWND list = GetDlgItem(dialog, PreviewListId);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (int c = 0; c < 6; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = c == 3 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = ColumnWidths[c];
        column.pszText = const_cast<char*>(ColumnNames[c]);
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (size_t i = 0; i < state.candidates->size(); ++i) {
        std::vector<std::string> texts = PreviewTexts((*state.candidates)[i]);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(texts[0].c_str());
        int index = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        for (int c = 1; c < 6; ++c) {
            LVITEMA sub = {};
            sub.iSubItem = c;
            sub.pszText = const_cast<char*>(texts[c].c_str());
            SendMessageA(list, LVM_SETITEMTEXTA, index, reinterpret_cast<LPARAM>(&sub));
        }
        LVITEMA check = {};
        check.stateMask = LVIS_STATEIMAGEMASK;
        check.state = INDEXTOSTATEIMAGEMASK((*state.candidates)[i].alreadyInRegister ? 1 : 2);
        SendMessageA(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&check));
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    SetDlgItemTextA(dialog, PreviewSummaryId, PreviewSummary(*state.candidates, *state.fileName).c_str());
}

INT_PTR CALLBACK PreviewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<PreviewState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        FillPreview(dialog, *reinterpret_cast<PreviewState*>(lParam));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            HWND list = GetDlgItem(dialog, PreviewListId);
            state->chosen->assign(state->candidates->size(), false);
            for (size_t i = 0; i < state->candidates->size(); ++i) {
                LRESULT bits = SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK);
                (*state->chosen)[i] = ((bits & LVIS_STATEIMAGEMASK) >> 12) == 2;
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
}  // namespace

bool AskCsvLayout(const std::vector<std::string>& headings, const std::vector<std::string>& firstRow,
                  CsvLayout& layout) {
    InlineDialog d("Import - Columns", 260, 170);
    d.Label("The columns of this file are not known. Choose the column that holds each part:", 0, 7, 7, 246, 18);
    const char* labels[6] = {
        "&Date:",          "D&escription:", "&Amount (signed):", "&Payment (debit):", "Dep&osit (credit):",
        "&Num (optional):"};
    for (int i = 0; i < 6; ++i) {
        short y = static_cast<short>(28 + i * 17);
        d.Label(labels[i], 0, 7, static_cast<short>(y + 2), 80, 10);
        d.DropList(static_cast<WORD>(MappingDateId + i), 90, y, 163);
    }
    d.Label("", MappingSampleId, 7, 130, 246, 18);
    d.Button("OK", IDOK, 145, 150, 50, true);
    d.Button("Cancel", IDCANCEL, 203, 150, 50);
    MappingState state = {&headings, &firstRow, &layout};
    return d.Run(g_hWndMain, MappingProc, reinterpret_cast<LPARAM>(&state)) == IDOK;
}

std::vector<std::string> PreviewTexts(const ImportCandidate& c) {
    const TransRecord& r = c.record;
    std::string note;
    if (c.descriptionCut) note = "description cut to 88 characters";
    if (c.numberCut) note += std::string(note.empty() ? "" : ", ") + "number cut to 4 characters";
    if (!c.incoming.note.empty()) note += (note.empty() ? "" : ", ") + c.incoming.note;
    double amount = SnapToZero(r.deposit - r.payment);
    return {g_Date.KeyToDisplay(r.dateKey),
            std::string(r.number, strnlen(r.number, sizeof r.number)),
            std::string(r.description, strnlen(r.description, sizeof r.description)),
            WithSeparators(FormatAmount(amount)),
            c.alreadyInRegister ? "already in the register" : "new",
            note};
}

std::string PreviewSummary(const std::vector<ImportCandidate>& candidates, const std::string& fileName) {
    size_t known = 0, cut = 0;
    for (const ImportCandidate& c : candidates) {
        known += c.alreadyInRegister;
        cut += c.descriptionCut;
    }
    std::string text = std::to_string(candidates.size()) +
                       (candidates.size() == 1 ? " transaction" : " transactions") + " in " + fileName + ": " +
                       std::to_string(candidates.size() - known) + " new, " + std::to_string(known) +
                       " already in the register. The checked ones are imported.";
    if (cut)
        text += "\n" + std::to_string(cut) + (cut == 1 ? " description is" : " descriptions are") +
                " longer than 88 characters and will be cut.";
    return text;
}

bool AskImportChoice(const std::vector<ImportCandidate>& candidates, const std::string& fileName,
                     std::vector<bool>& chosen) {
    if (!LoadListViewClass()) {
        ShowInfo("The list of transactions cannot be shown (comctl32.dll is missing).", ImportCaption);
        return false;
    }
    InlineDialog d("Import - Preview", 440, 250);
    d.Label("", PreviewSummaryId, 7, 7, 426, 20);
    d.Add("SysListView32", 0, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 30, 426, 192,
          PreviewListId);
    d.Button("&Import", IDOK, 325, 229, 50, true);
    d.Button("Cancel", IDCANCEL, 383, 229, 50);
    PreviewState state = {&candidates, &fileName, &chosen};
    return d.Run(g_hWndMain, PreviewProc, reinterpret_cast<LPARAM>(&state)) == IDOK;
}
