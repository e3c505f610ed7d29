#include "register_view/forecast_line_refresh.h"

#include "core/calendar_math.h"
#include "core/dates.h"
#include "register_view/forecast_line.h"
#include "storage/app_paths.h"
#include "storage/schedule_file_win.h"
#include "win_base/main_window_state.h"

// The one place the forecast line reads the open account's globals.
void RefreshForecastLineOfOpenAccount() {
    if (!g_hWndMain || !GetDlgItem(g_hWndMain, ForecastLineId) || !g_Register.accountOpen) return;
    CalendarDay today = TodayOfClock();
    ScheduleBookLoad load = LoadScheduleBook(CurrentAccountPath, g_Date.TodayKey());
    ShowForecastLine({g_hWndMain, g_Register, load.book, today, g_Date.m_DateFormat});
}
