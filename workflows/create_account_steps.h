#pragma once
// The three steps of the Create New Account wizard: name, ending balance and
// statement date (dialogs 4, 5 and 6), each with its check.
#include <windows.h>

#include <cstddef>
#include <string>

constexpr size_t WizardBufferSize = 89;
constexpr int WizardNameMaxLength = 88;

struct CreateStepDialogArgs {
    int index;         // DLG_CREATE_NAME, DLG_CREATE_BALANCE or DLG_CREATE_DATE
    std::string text;  // shown at first
};

struct CreateStepDialogResult {
    bool confirmed = false;
    std::string text;  // the accepted text (at most WizardBufferSize - 1 bytes)
};

// One step: OK is refused, with the step's message, until its check passes.
// The date step leaves its parsed date in g_Date.
CreateStepDialogResult ShowCreateStepDialog(HWND owner, const CreateStepDialogArgs& args);

// Shows the step's dialog with buffer (WizardBufferSize bytes) as its initial
// text; true when confirmed, with the accepted text in buffer.  The date step
// leaves its parsed date in g_Date.
bool RunStep(int index, char* buffer);
