/*
 * Runs the Reports dialog, where the user picks a chart and a period, sees the picture with its
 * figures, and can print, copy or export them. One ReportsState holds the choices and results; the
 * dialog and the picture control both keep a raw pointer to it. Each change of choice goes through
 * ShowReport, which computes the figures, writes them out and marks the picture for repainting.
 * The picture then draws itself from the same state, and printing and copying use the same drawing
 * callback.
 */
#include "workflows/reports_window.h"

#include <memory>

#include <algorithm>
#include <cstdio>

#include "core/cents_text.h"
#include "core/dates.h"
#include "core/report_text.h"
#include "interchange/report_csv.h"
#include "window_kit/dialogs/inline_dialog.h"
#include "workflows/report_charts.h"
#include "workflows/report_output.h"

namespace {
const char* const PictureClass = "TilloryReportChart";

// What the window shows: the choices and the figures they give.
struct ReportsState {
    // The entries are taken from the account once, so the report does not follow later changes to
    // it. The period can be resolved in the body because kind already has its default by then.
    explicit ReportsState(const ReportsArgs& a) : args(a), entries(ReportEntriesOf(a.account)) {
        dates.SetFormat(a.dateFormat);
        period = ResolvePeriod(kind, a.today);
    }
    // A reference, so the caller's arguments must live as long as the state.
    const ReportsArgs& args;
    std::vector<ReportEntry> entries;
    DateValue dates;
    ReportChart chart = ReportChart::Balance;
    ReportPeriodKind kind = ReportPeriodKind::Last12Months;
    ReportPeriod period;
    // Compute refreshes only the set that belongs to the current chart; the other two may still
    // hold figures for an earlier period.
    std::vector<BalancePoint> points;
    Spending spending;
    std::vector<MonthFlow> months;
    ReportsResult result;
};

std::string PeriodText(const ReportPeriod& p) { return IsoDayText(p.first) + " to " + IsoDayText(p.last); }

// Used on the chart, above the figures, in the print title and as the picture's window text, so
// they all name the same period.
std::string Title(const ReportsState& s) {
    return std::string(ReportChartName(s.chart)) + ", " + PeriodText(s.period);
}

// Must run after any change of chart or period and before the figures, CSV or picture are used,
// since those only read what it leaves in the state.
void Compute(ReportsState& s) {
    switch (s.chart) {
    case ReportChart::Balance: {
        // Future entries are fetched up to the later of the period's end and the forecast's end.
        // With today 100, 30 forecast days and a period ending on 120, days 101 to 130 are asked
        // for. Without a futureBetween callback the list stays empty.
        const int last = std::max(s.period.last, s.args.today + s.args.forecastDays);
        std::vector<FutureEntry> future;
        if (s.args.futureBetween && last > s.args.today) future = s.args.futureBetween(s.args.today + 1, last);
        s.points = BalanceOverTime(s.entries, future, s.period, s.args.today, s.args.forecastDays);
        break;
    }
    case ReportChart::Spending: s.spending = WhereMoneyWent(s.entries, s.period, s.args.spendingGroups); break;
    case ReportChart::Months: s.months = MoneyInAndOut(s.entries, s.period); break;
    }
}

std::string FiguresText(const ReportsState& s) {
    switch (s.chart) {
    case ReportChart::Balance: return BalanceFiguresText(s.points, s.args.today);
    case ReportChart::Spending: return SpendingFiguresText(s.spending);
    case ReportChart::Months: return MonthsFiguresText(s.months);
    }
    return std::string();
}

std::string CsvText(const ReportsState& s) {
    switch (s.chart) {
    case ReportChart::Balance: return BalanceCsvText(s.points);
    case ReportChart::Spending: return SpendingCsvText(s.spending);
    case ReportChart::Months: return MonthsCsvText(s.months);
    }
    return std::string();
}

// The state's chart into any device context.
ChartDrawing DrawingOf(const ReportsState& s) {
    // Captures the state by reference: the callback must not outlive it, and it draws the chart
    // chosen when it is called, not when it was made.
    return [&s](HDC dc, const RECT& area, const ChartStyle& style) {
        switch (s.chart) {
        case ReportChart::Balance: DrawBalanceChart(dc, area, Title(s), s.points, s.args.today, style); break;
        case ReportChart::Spending: DrawSpendingChart(dc, area, Title(s), s.spending, style); break;
        case ReportChart::Months: DrawMonthsChart(dc, area, Title(s), s.months, style); break;
        }
    };
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until the dialog's WM_INITDIALOG stores the state; a paint before that shows a plain
    // window background.
    auto* s = reinterpret_cast<ReportsState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    // Claims the background is erased, because the paint below covers the whole client area.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        // Drawn off screen first, so a repaint does not flicker.
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Read again on each paint, so a change of colours or DPI needs only a repaint.
        ChartStyle style = ChartStyleFor(ChartWindowDpi(window), ChartHighContrastOn());
        if (s) DrawingOf (*s)(memory, client, style);
        else FillRect(memory, &client, GetSysColorBrush(COLOR_WINDOW));
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the memory DC before it can be deleted.
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        EndPaint(window, &paint);
        return 0;
    }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterPictureClass() {
    WNDCLASSA existing;
    // The class stays registered after the window closes, and registering it again would fail, so
    // a second opening stops here.
    if (GetClassInfoA(GetModuleHandleA(nullptr), PictureClass, &existing)) return true;
    WNDCLASSA c = {};
    c.lpfnWndProc = PictureProc;
    c.hInstance = GetModuleHandleA(nullptr);
    c.hCursor = LoadCursor(nullptr, IDC_ARROW);
    c.lpszClassName = PictureClass;
    return RegisterClassA(&c) != 0;
}

// The boxes can be edited only for a range but always show the current period. Choosing a range
// therefore starts from the dates already on show.
void ShowRangeBoxes(HWND dialog, const ReportsState& s) {
    const bool range = s.kind == ReportPeriodKind::Range;
    EnableWindow(GetDlgItem(dialog, ReportsFromId), range);
    EnableWindow(GetDlgItem(dialog, ReportsToId), range);
    EnableWindow(GetDlgItem(dialog, ReportsShowId), range);
    // A copy, so formatting leaves the state's own date value alone.
    DateValue dates = s.dates;
    for (int id : {ReportsFromId, ReportsToId}) {
        const CalendarDay d = CalendarDayOf(id == ReportsFromId ? s.period.first : s.period.last);
        char key[16];
        // The key is year, month and day without separators: 5 March 2024 becomes 20240305.
        std::snprintf(key, sizeof key, "%04d%02d%02d", d.year, d.month, d.day);
        SetDlgItemTextA(dialog, id, dates.KeyToDisplay(key));
    }
}

void ShowReport(HWND dialog, ReportsState& s) {
    // Comes first, because both the figures and the later repaint read its results.
    Compute(s);
    const std::string title = Title(s);
    HWND picture = GetDlgItem(dialog, ReportsPictureId);
    SetWindowTextA(picture, title.c_str());  // its name for screen readers
    // Only marks the picture; the drawing happens when its WM_PAINT arrives.
    InvalidateRect(picture, nullptr, FALSE);
    SetDlgItemTextA(dialog, ReportsFiguresId, (title + "\r\n" + FiguresText(s)).c_str());
}

// The range boxes as a period; false (with the date message shown) when one is no date.
bool ReadRange(HWND dialog, ReportsState& s) {
    // Both dates are gathered here first, so the period changes only when both are valid. A bad
    // one gets the focus and the old report stays.
    int days[2];
    const int ids[2] = {ReportsFromId, ReportsToId};
    for (int i = 0; i < 2; ++i) {
        char text[16] = {};
        // Nine counts the closing null, which matches the limit of 8 characters set on the boxes.
        GetDlgItemTextA(dialog, ids[i], text, 9);
        if (!s.dates.ParseDate(text)) {
            SetFocus(GetDlgItem(dialog, ids[i]));
            std::string message = s.dates.DateErrorText(i == 0 ? DateErrorRangeFrom : DateErrorRangeTo);
            MessageBoxA(dialog, message.c_str(), "Reports", MB_OK | MB_ICONINFORMATION);
            return false;
        }
        // Taken at once, because the next ParseDate works on the same DateValue.
        days[i] = DayNumberOfKey(s.dates.dateKey);
    }
    s.period = ResolvePeriod(ReportPeriodKind::Range, s.args.today, days[0], days[1]);
    return true;
}

INT_PTR CALLBACK ReportsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that arrive before WM_INITDIALOG; the command handler checks for that.
    auto* s = reinterpret_cast<ReportsState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        s = reinterpret_cast<ReportsState*>(lParam);
        // The picture gets the same pointer as the dialog, before the first report is shown.
        SetWindowLongPtrA(GetDlgItem(dialog, ReportsPictureId), GWLP_USERDATA, lParam);
        // Names are added in enum order, because the list index is cast straight back to the enum
        // when a choice is made. The list must therefore not be sorted, and the same goes for the
        // periods.
        for (int i = 0; i < ReportChartCount; ++i)
            SendDlgItemMessageA(dialog, ReportsChartChoiceId, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(ReportChartName(static_cast<ReportChart>(i))));
        for (int i = 0; i < ReportPeriodKindCount; ++i)
            SendDlgItemMessageA(dialog, ReportsPeriodChoiceId, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(ReportPeriodName(static_cast<ReportPeriodKind>(i))));
        SendDlgItemMessageA(dialog, ReportsChartChoiceId, CB_SETCURSEL, static_cast<WPARAM>(s->chart), 0);
        SendDlgItemMessageA(dialog, ReportsPeriodChoiceId, CB_SETCURSEL, static_cast<WPARAM>(s->kind), 0);
        // Eight characters is as much as ReadRange reads back.
        SendDlgItemMessageA(dialog, ReportsFromId, EM_LIMITTEXT, 8, 0);
        SendDlgItemMessageA(dialog, ReportsToId, EM_LIMITTEXT, 8, 0);
        // A range of years lists every day: more than an edit control holds by default.
        SendDlgItemMessageA(dialog, ReportsFiguresId, EM_LIMITTEXT, 0, 0);
        ShowRangeBoxes(dialog, *s);
        ShowReport(dialog, *s);
        return TRUE;
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case 0x02E0:  // WM_DPICHANGED
        // Colours and DPI are looked up while painting, so the figures need no new computation.
        InvalidateRect(GetDlgItem(dialog, ReportsPictureId), nullptr, FALSE);
        return FALSE;
    case WM_COMMAND: {
        if (!s) break;
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == ReportsChartChoiceId && code == CBN_SELCHANGE) {
            LRESULT chosen = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
            // With no selection the index is negative and the chart stays as it was.
            if (chosen >= 0 && chosen < ReportChartCount) s->chart = static_cast<ReportChart>(chosen);
            ShowReport(dialog, *s);
            return TRUE;
        }
        if (id == ReportsPeriodChoiceId && code == CBN_SELCHANGE) {
            LRESULT chosen = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
            if (chosen < 0 || chosen >= ReportPeriodKindCount) return TRUE;
            s->kind = static_cast<ReportPeriodKind>(chosen);
            // A range starts as the period shown until now.
            if (s->kind != ReportPeriodKind::Range) s->period = ResolvePeriod(s->kind, s->args.today);
            ShowRangeBoxes(dialog, *s);
            ShowReport(dialog, *s);
            return TRUE;
        }
        // Enter arrives as IDOK and acts like the Show button. It does nothing for the fixed
        // periods, which are applied as soon as they are chosen.
        if (id == ReportsShowId || id == IDOK) {
            if (s->kind == ReportPeriodKind::Range && ReadRange(dialog, *s)) ShowReport(dialog, *s);
            return TRUE;
        }
        if (id == ReportsPrintId) {
            // Combined with |= so that a cancelled print does not erase an earlier successful one;
            // copying and exporting work the same way.
            s->result.printed |= PrintChart(dialog, "Tillory - [" + s->args.accountName + "] " + Title(*s),
                                            s->args.accountName, DrawingOf(*s));
            return TRUE;
        }
        if (id == ReportsCopyId) {
            s->result.copied |= CopyChartPicture(dialog, GetDlgItem(dialog, ReportsPictureId), DrawingOf(*s));
            return TRUE;
        }
        if (id == ReportsExportId) {
            // The suggested file name joins the account and chart names, and the CSV holds the
            // figures now on show.
            s->result.exported |=
                ExportReportCsv(dialog, s->args.accountName + " " + ReportChartName(s->chart), CsvText(*s));
            return TRUE;
        }
        // Sent by the Close button and by Esc.
        if (id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    }
    // FALSE leaves the message to the dialog manager's own handling.
    return FALSE;
}
}  // namespace

// These names serve the choice list, the report title and the suggested export name, so a change
// here shows in all three.
const char* ReportChartName(ReportChart chart) {
    switch (chart) {
    case ReportChart::Balance: return "Balance over time";
    case ReportChart::Spending: return "Where the money went";
    case ReportChart::Months: return "Money in and out";
    }
    return "";
}

ReportsResult ShowReportsWindow(const ReportsArgs& args) {
    // The picture control uses this class, so it must exist before the dialog is created. If
    // registration fails, no window opens and an empty result is returned.
    if (!RegisterPictureClass()) return {};
    // Held here until after Run, because the dialog and the picture keep only raw pointers to it.
    auto state = std::make_unique<ReportsState>(args);
    InlineDialog d("Reports", 420, 300);
    // Each label comes just before its control, since its Alt letter moves the focus to the next
    // control in the dialog. The underlined letters are all different, and a new control needs one
    // that is still free.
    d.Label("C&hart:", 0, 7, 9, 28, 9);
    d.DropList(ReportsChartChoiceId, 38, 7, 130);
    d.Label("&Period:", 0, 180, 9, 28, 9);
    d.DropList(ReportsPeriodChoiceId, 210, 7, 90);
    d.Label("&From:", 0, 180, 27, 28, 9);
    d.Add(nullptr, 0x0081, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 210, 25, 44, 12, ReportsFromId);
    d.Label("&To:", 0, 260, 27, 14, 9);
    d.Add(nullptr, 0x0081, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 276, 25, 44, 12, ReportsToId);
    d.Button("&Show", ReportsShowId, 326, 24, 44);
    // Created without text; ShowReport gives it the report title.
    d.Add(PictureClass, 0, "", WS_BORDER, 7, 44, 406, 160, ReportsPictureId);
    d.Label("F&igures:", 0, 7, 208, 60, 9);
    d.Add(nullptr, 0x0081, "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
          7, 218, 406, 56, ReportsFiguresId);
    d.Button("P&rint...", ReportsPrintId, 7, 280, 56);
    d.Button("&Copy Picture", ReportsCopyId, 69, 280, 56);
    d.Button("&Export CSV...", ReportsExportId, 131, 280, 56);
    d.Button("Close", IDCANCEL, 363, 280, 50);
    d.Run(args.owner, ReportsProc, reinterpret_cast<LPARAM>(state.get()));
    // Tells the caller what was printed, copied or exported while the window was open.
    return state->result;
}
