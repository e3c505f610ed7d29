// The grid's fit to a client area and the row window's change of row count.
#include <gtest/gtest.h>

#include <string>

#include "core/grid_fit.h"
#include "core/row_window.h"
#include "portable/core/register_test_support.h"

TEST(FitGrid, WholeRowsExtraWidthToDescriptionTotalsUnderTheLastRow) {
    const struct {
        int width, height, rows, descriptionWidth, totalsTop;
    } cases[] = {
        {790, 546, 19, 385, 507},     // the layout's own size: as it always was
        {790, 569, 19, 385, 507},     // one pixel short of a whole row
        {790, 570, 20, 385, 531},     // exactly one more row
        {790, 1092, 41, 385, 1035},   // twice the height
        {1910, 1000, 37, 1505, 939},  // a wide maximised window
        {400, 200, 19, 385, 507},     // smaller than the layout keeps the layout
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const GridFit fit = FitGrid(c.width, c.height);
        EXPECT_EQ(fit.rows, c.rows);
        EXPECT_EQ(fit.descriptionWidth, c.descriptionWidth);
        EXPECT_EQ(fit.totalsTop, c.totalsTop);
        // The last row's bottom (row 0 at 27, 22 high) stays above the totals.
        EXPECT_LE(27 + (fit.rows - 1) * 24 + 22, fit.totalsTop);
        // The totals (20 high) and the margin under them fit the client area.
        if (c.height >= FitBaseClientHeight) {
            EXPECT_LE(fit.totalsTop + 20 + 19, c.height);
        }
    }
}

TEST(RowWindowResize, KeepsTheFocusedRecordOnScreen) {
    Register reg;
    for (int i = 1; i <= 60; ++i) Append(reg, "01/01/08", "", ("t" + std::to_string(i)).c_str());
    reg.Recalculate();
    const struct {
        int from, top, focused, to, topAfter, focusedAfter;
    } cases[] = {
        {19, 5, 18, 38, 5, 18},   // growing keeps the top and the row
        {38, 5, 37, 19, 24, 18},  // shrinking past the edited row moves the top down
        {38, 5, 10, 19, 5, 10},   // shrinking above it changes nothing
        {38, 5, -1, 19, 5, -1},   // nothing focused
        {19, 0, 18, 1, 17, 1},    // never fewer than two rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " rows, focus " +
                     std::to_string(c.focused));
        RowWindow rows(reg, c.from);
        rows.topIndex = c.top;
        rows.SetTop(c.top);
        rows.FillRows(rows.topNode, -1);
        TransNode* focused = c.focused >= 0 ? rows.rowNodes[c.focused] : nullptr;
        const int now = rows.Resize(c.to, c.focused);
        EXPECT_EQ(rows.Count(), c.to < 2 ? 2 : c.to);
        EXPECT_EQ(now, c.focusedAfter);
        EXPECT_EQ(rows.topIndex, c.topAfter);
        rows.FillRows(rows.topNode, -1);
        EXPECT_STREQ(rows.rowNodes[0]->record.description, ("t" + std::to_string(c.topAfter + 1)).c_str());
        if (focused) {
            EXPECT_EQ(rows.rowNodes[now], focused);
        }
    }
}
