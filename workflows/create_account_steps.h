#pragma once
// The three steps of the Create New Account wizard: name, ending balance and
// statement date (dialogs 4, 5 and 6), each with its check.
#include <cstddef>

constexpr size_t WizardBufferSize = 89;
constexpr int WizardNameMaxLength = 88;

// Shows the step's dialog with buffer (WizardBufferSize bytes) as its initial
// text; true when confirmed, with the accepted text in buffer.  The date step
// leaves its parsed date in g_Date.
bool RunStep(int index, char* buffer);
