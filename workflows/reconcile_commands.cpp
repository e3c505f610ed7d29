// The one place the reconcile workflow meets the open account's globals.
#include "workflows/reconcile_commands.h"

#include <cstdio>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/save_account.h"
#include "storage/app_paths.h"
#include "storage/read_only_media.h"
#include "workflows/reconcile_command.h"

namespace {
std::string LocalTimeText() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    return text;
}

ReconcileCommandArgs OpenAccountArgs(HWND window) {
    ReconcileCommandArgs args;
    args.owner = window;
    args.ledger = &g_Register;
    args.accountPath = CurrentAccountPath;
    args.dateFormat = g_Date.m_DateFormat;
    args.readOnly = OnReadOnlyMedia();
    args.todayKey = g_Date.TodayKey();
    args.now = LocalTimeText();
    args.saveChanged = [](const char*) {
        g_Register.modified = true;
        return SaveAccount();
    };
    return args;
}

void ShowChanged(bool changed) {
    if (changed) g_Register.ScrollToEnd();
    g_Grid.RefreshGrid(true);
    g_Grid.UpdateScrollBar();
}
}  // namespace

void ReconcileCommand(HWND window) {
    if (!g_Register.accountOpen) return;
    ShowChanged(RunReconcile(OpenAccountArgs(window)));
}

void UndoLastReconcileCommand(HWND window) {
    if (!g_Register.accountOpen) return;
    ShowChanged(RunUndoLastReconcile(OpenAccountArgs(window)));
}
