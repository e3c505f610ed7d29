#include "core/grid_fit.h"

#include <algorithm>

#include "core/row_window.h"

namespace {
constexpr int RowPitch = 24;
constexpr int BaseDescriptionWidth = 385;
constexpr int BaseTotalsTop = 507;
}  // namespace

GridFit FitGrid(int clientWidth, int clientHeight) {
    // Smaller than the layout (a minimised window, a tracking size the system
    // overrode) keeps the layout rather than shrinking it.
    const int extraRows = std::max(0, clientHeight - FitBaseClientHeight) / RowPitch;
    const int extraWidth = std::max(0, clientWidth - FitBaseClientWidth);
    return {DefaultRowCount + extraRows, BaseDescriptionWidth + extraWidth, BaseTotalsTop + extraRows * RowPitch};
}
