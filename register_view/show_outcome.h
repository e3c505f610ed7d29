#pragma once
// Shows what a storage operation left to say, over the running dialog or
// the main window.
#include <vector>

#include "storage/outcome.h"
#include "win_base/message_box.h"

inline void ShowOutcome(const Outcome& outcome) {
    if (outcome.ok) return;
    if (outcome.withoutOwner || outcome.withoutIcon) {
        HWND owner = outcome.withoutOwner ? nullptr : MessageOwner();
        UINT style = MB_OK | (outcome.withoutIcon ? 0 : MB_ICONINFORMATION);
        if (outcome.textIsUtf8)
            MessageBoxW(owner, WideText(outcome.text).c_str(), WideText(outcome.caption).c_str(), style);
        else MessageBoxA(owner, outcome.text.c_str(), outcome.caption.c_str(), style);
        return;
    }
    if (outcome.textIsUtf8) ShowInfoUtf8(outcome.text, outcome.caption.c_str());
    else ShowInfo(outcome.text.c_str(), outcome.caption.c_str());
}

inline void ShowOutcomes(const std::vector<Outcome>& outcomes) {
    for (const Outcome& outcome : outcomes) ShowOutcome(outcome);
}
