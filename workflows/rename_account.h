#pragma once
// File > Rename Open Account (after its guard).
#include "register_view/window_state.h"

void RenameOpenAccount(WindowState& window);
