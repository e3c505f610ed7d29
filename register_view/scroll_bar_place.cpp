/*
 * Changes a scroll bar without drawing it, then compares snapshots taken before and after to
 * decide whether a redraw is needed.
 */
#include "register_view/scroll_bar_place.h"

namespace {
// GetScrollBarInfo needs cbSize filled in beforehand; OBJID_CLIENT says that the window is itself
// a scroll bar control.
bool ReadInfo(HWND bar, SCROLLBARINFO& info) {
    info = SCROLLBARINFO();
    info.cbSize = sizeof info;
    return GetScrollBarInfo(bar, OBJID_CLIENT, &info) != FALSE;
}
}  // namespace

bool ScrollBarsLookAlike(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
    if (!EqualRect(&a.rcScrollBar, &b.rcScrollBar)) return false;
    if (a.dxyLineButton != b.dxyLineButton || a.xyThumbTop != b.xyThumbTop || a.xyThumbBottom != b.xyThumbBottom)
        return false;
    for (int i = 0; i < CCHILDREN_SCROLLBAR + 1; ++i)
        if (a.rgstate[i] != b.rgstate[i]) return false;
    return true;
}

void PlaceScrollBar(HWND bar, const int* maximum, int position) {
    if (!bar) return;
    SCROLLBARINFO before, after;
    bool known = ReadInfo(bar, before);
    if (maximum) SetScrollRange(bar, SB_CTL, 0, *maximum, FALSE);
    SetScrollPos(bar, SB_CTL, position, FALSE);
    known = ReadInfo(bar, after) && known;
    // A snapshot that could not be read counts as a change, so the bar is never left stale.
    if (!known || !ScrollBarsLookAlike(before, after))
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
