#pragma once
// How the register's grid fills a client area of any size, in 96-DPI units:
// whole rows only, the Description column taking the extra width and the
// totals line kept under the last row.  At the layout's own size it is the
// fixed layout: 19 rows, a 385-wide Description, the totals at 507.

struct GridFit {
    int rows;
    int descriptionWidth;
    int totalsTop;
};

// The client size the fixed layout is drawn for.
constexpr int FitBaseClientWidth = 790;
constexpr int FitBaseClientHeight = 546;

GridFit FitGrid(int clientWidth, int clientHeight);
