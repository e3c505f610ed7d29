/*
 * Recomputes the forecast after a save, from the ledger in memory and the schedule book loaded
 * again by the account's path, but does not create a line that was not there.
 */
#include "register_view/forecast_line_refresh.h"

#include "core/calendar_math.h"
#include "core/dates.h"
#include "register_view/forecast_line.h"
#include "register_view/window_state.h"
#include "storage/schedule_file_win.h"
#include "win_base/main_window_state.h"

void RefreshForecastLineAfterSave(const Account& account) {
    if (!g_hWndMain || !GetDlgItem(g_hWndMain, ForecastLineId) || !account.ledger.accountOpen) return;
    WindowState* shown = StateOf(g_hWndMain);
    // Addresses are compared: it must be the very account object the window shows.
    if (!shown || &shown->account != &account) return;
    ScheduleBookLoad load = LoadScheduleBook(account.path, g_Date.TodayKey());
    ShowForecastLine({g_hWndMain, account.ledger, load.book, TodayOfClock(), g_Date.m_DateFormat});
}
