#pragma once
// Edit > Reconcile's first step: the statement's closing date and ending
// balance, with the balance it starts from.
#include <windows.h>

#include <string>

#include "core/reconcile_session.h"

struct StatementDialogArgs {
    HWND owner = nullptr;
    int dateFormat = 0;
    Cents starting = 0;  // the reconciled total
    // What the fields start with (empty date: none); note says where it came from.
    StatementFigures proposed;
    bool balanceProposed = false;
    std::string note;
};

struct StatementDialogResult {
    bool ok = false;
    StatementFigures statement;
};

StatementDialogResult AskStatement(const StatementDialogArgs& args);
// The typed texts as a statement, or the message that refuses them.
bool ReadStatementTexts(const char* dateText, const char* balanceText, int dateFormat, StatementFigures& statement,
                        std::string& message);
