#pragma once
// Command, timer and control ids of the scheduled transactions.
constexpr int CmdScheduleThisTransaction = 1090;  // Edit > Schedule This Transaction...
constexpr int CmdScheduledTransactions = 1091;    // Edit > Scheduled Transactions...
constexpr int DueCheckTimerId = 1092;             // the next day's due ones, at midnight

// The schedule editor.
constexpr int ScheduleDescriptionId = 10900;
constexpr int ScheduleNumberId = 10901;
constexpr int ScheduleKindId = 10902;
constexpr int ScheduleAmountId = 10903;
constexpr int ScheduleFirstDateId = 10904;
constexpr int ScheduleFrequencyId = 10905;
constexpr int ScheduleFirstDayId = 10906;
constexpr int ScheduleSecondDayId = 10907;
constexpr int ScheduleMonthsId = 10908;
constexpr int ScheduleEndId = 10909;
constexpr int ScheduleEndCountId = 10910;
constexpr int ScheduleEndDateId = 10911;
constexpr int ScheduleWhenDueId = 10912;

// The list of scheduled transactions.
constexpr int ScheduleListId = 10920;
constexpr int ScheduleNewId = 10921;
constexpr int ScheduleEditId = 10922;
constexpr int ScheduleDeleteId = 10923;
constexpr int ForecastDaysId = 10924;
constexpr int ForecastMinimumId = 10925;

// Due Transactions.
constexpr int DueListId = 10940;
constexpr int DueDateId = 10941;
constexpr int DueAmountId = 10942;
constexpr int DueSkipId = 10943;
constexpr int DueSummaryId = 10944;
// 10990: the forecast line under the totals (register_view/forecast_line.h).
