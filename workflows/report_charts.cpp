/*
 * Draws the balance, spending and months charts with GDI into whatever device context the caller
 * passes. The draw functions share a pattern: a ChartCanvas selects the font, the area is filled,
 * the title takes the top strip, and an empty data set ends in a centred message. Otherwise labels
 * are measured first, because their widths decide where the plot begins, and then the grid, bars
 * or lines and captions are drawn in pixels scaled from 96 DPI. NiceStep and FloorTo choose the
 * money scale for the two charts with a grid, and LineChartPoint turns days and cents into pixels
 * for the balance chart.
 */
#include "workflows/report_charts.h"

#include <algorithm>

#include "core/cents_text.h"
#include "core/report_text.h"

namespace {
// Never below one pixel, so thin lines survive a low DPI: 6 pixels at 96 DPI become 9 at 144.
int Scaled(int pixelsAt96, int dpi) { return std::max(1, MulDiv(pixelsAt96, dpi, 96)); }

// The DC's font, brush and pen for one chart, put back when done.
class ChartCanvas {
public:
    // Keeps a reference to the style and the DC handle, so both must outlive the canvas.
    ChartCanvas(HDC dc, const ChartStyle& style) : dc_(dc), style_(style) {
        // The negative height asks for a character height of 9 points: 12 pixels at 96 DPI.
        font_ = CreateFontA(-MulDiv(9, style.dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                            CLEARTYPE_QUALITY, 0, "Arial");
        oldFont_ = SelectObject(dc, font_);
        SetBkMode(dc, TRANSPARENT);
        oldText_ = SetTextColor(dc, style.text);
        // Measured only after the font is selected, since the metrics are those of the DC's
        // current font. The layout divides its space by this height, so it is kept at one or more.
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    }
    ~ChartCanvas() {
        SetTextColor(dc_, oldText_);
        // The old font goes back first: GDI does not delete a font properly while it is selected
        // in a DC.
        SelectObject(dc_, oldFont_);
        DeleteObject(font_);
    }
    // A copy would restore the DC and delete the same font a second time.
    ChartCanvas(const ChartCanvas&) = delete;
    ChartCanvas& operator=(const ChartCanvas&) = delete;

    int TextWidth(const std::string& text) const {
        SIZE size = {};
        GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    void Text(const std::string& text, RECT box, UINT format) const {
        DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &box,
                  format | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    }
    void Fill(const RECT& box, COLORREF colour) const {
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc_, &box, brush);
        DeleteObject(brush);
    }
    void Hatched(const RECT& box, COLORREF colour) const {
        // Outlined and hatched, so it is told apart without its colour.
        HBRUSH brush = CreateHatchBrush(HS_BDIAGONAL, colour);
        // A hatch brush fills the gaps between its lines only in OPAQUE mode, with the DC's
        // background colour. The canvas otherwise runs TRANSPARENT, so both settings are changed
        // for this fill and put back, or later text would get a filled box behind it.
        COLORREF oldBack = SetBkColor(dc_, style_.background);
        int oldMode = SetBkMode(dc_, OPAQUE);
        FillRect(dc_, &box, brush);
        SetBkMode(dc_, oldMode);
        SetBkColor(dc_, oldBack);
        DeleteObject(brush);
        HBRUSH frame = CreateSolidBrush(colour);
        FrameRect(dc_, &box, frame);
        DeleteObject(frame);
    }
    // The thickness grows downwards from y, as VLine's grows to the right from x.
    void HLine(int x1, int x2, int y, COLORREF colour) const {
        Fill({x1, y, x2, y + Scaled(1, style_.dpi)}, colour);
    }
    void VLine(int x, int y1, int y2, COLORREF colour) const {
        Fill({x, y1, x + Scaled(1, style_.dpi), y2}, colour);
    }

    int lineHeight = 1;

private:
    HDC dc_;
    const ChartStyle& style_;
    HFONT font_;
    HGDIOBJ oldFont_;
    COLORREF oldText_;
};

// A step (in cents) of 1, 2 or 5 times a power of ten, about `parts` steps over the range.
int64_t NiceStep(int64_t range, int parts) {
    // Never finer than a whole unit of money: a level balance gets a readable scale.
    int64_t rough = std::max<int64_t>(100, range / std::max(1, parts));
    // Finds the power of ten just under the rough step, then the first multiple that reaches it.
    // For a range of 123456 and 4 parts, rough is 30864 and power 10000; 10000 and 20000 are too
    // small, so the step is 50000. Rounding up means there may be fewer steps than asked for.
    int64_t power = 1;
    while (power <= rough / 10) power *= 10;
    for (int64_t m : {1, 2, 5, 10})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

int64_t FloorTo(int64_t value, int64_t step) {
    // Division in C++ rounds towards zero, so a negative value off the grid needs one step more:
    // -150 with step 100 gives -1, then -2, and so -200.
    int64_t q = value / step;
    if (value % step != 0 && value < 0) --q;
    return q * step;
}

// The title on the first line, the rest of the area below it.
RECT Titled(const ChartCanvas& canvas, const RECT& area, const std::string& title) {
    canvas.Text(title, {area.left, area.top, area.right, area.top + canvas.lineHeight}, DT_LEFT);
    RECT rest = area;
    // One and a half lines: the title and half a line of space under it.
    rest.top += canvas.lineHeight * 3 / 2;
    return rest;
}

void Nothing(const ChartCanvas& canvas, const RECT& body, const char* text) { canvas.Text(text, body, DT_CENTER); }
}  // namespace

ChartStyle ChartStyleFor(int dpi, bool highContrast) {
    ChartStyle s;
    // A DPI of zero or less falls back to 96, so the sizes scaled from it stay usable.
    s.dpi = dpi > 0 ? dpi : 96;
    s.highContrast = highContrast;
    if (highContrast) {
        s.background = GetSysColor(COLOR_WINDOW);
        s.text = GetSysColor(COLOR_WINDOWTEXT);
        s.grid = GetSysColor(COLOR_GRAYTEXT);
        // The line and money in share the highlight colour; money out takes the text colour and is
        // also told apart by its hatching.
        s.line = GetSysColor(COLOR_HIGHLIGHT);
        s.moneyIn = GetSysColor(COLOR_HIGHLIGHT);
        s.moneyOut = GetSysColor(COLOR_WINDOWTEXT);
    } else {
        s.background = RGB(255, 255, 255);
        s.text = RGB(0, 0, 0);
        s.grid = RGB(200, 200, 200);
        s.line = RGB(0, 84, 166);
        s.moneyIn = RGB(0, 128, 64);
        s.moneyOut = RGB(192, 48, 32);
    }
    return s;
}

bool ChartHighContrastOn() {
    // The structure's size must be filled in before the call. If the query fails, the answer is
    // false and the normal colours are used.
    HIGHCONTRASTA contrast = {sizeof contrast, 0, nullptr};
    return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

int ChartWindowDpi(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up at run time because older Windows has no GetDpiForWindow, and linking to it
    // directly would keep the program from starting there. The static keeps the result, so the
    // lookup happens once.
    static auto forWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (forWindow && window) {
        UINT dpi = forWindow(window);
        // Zero means the window handle was not valid; the screen's DPI is used then, as it is for
        // a null window.
        if (dpi) return static_cast<int>(dpi);
    }
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

POINT LineChartPoint(const LineChartScale& s, int day, int64_t cents) {
    // A RECT's right and bottom lie one past its last pixel, hence the minus one: the last day and
    // the lowest value land on pixels inside the plot.
    const int64_t width = s.plot.right - 1 - s.plot.left, height = s.plot.bottom - 1 - s.plot.top;
    // At least one, so a chart of a single day does not divide by zero.
    const int64_t days = std::max(1, s.lastDay - s.firstDay);
    const int64_t span = std::max<int64_t>(1, s.high - s.low);
    POINT p;
    // Adding half the divisor rounds to the nearest pixel. With left 100, width 200 and 30 days,
    // day 10 gives (2000 + 15) / 30 = 67, so x is 167. The products are 64-bit, which leaves room
    // for large sums in cents.
    p.x = static_cast<LONG>(s.plot.left + ((day - s.firstDay) * width + days / 2) / days);
    p.y = static_cast<LONG>(s.plot.bottom - 1 - ((cents - s.low) * height + span / 2) / span);
    return p;
}

// Returns the scale it drew with, so a caller can place days and amounts with LineChartPoint. With
// no points that is the default scale, with an empty plot. The points must be in day order, known
// days before forecast ones, because the first and last entries set the day range and the line is
// drawn in the order given.
LineChartScale DrawBalanceChart(HDC dc, const RECT& area, const std::string& title,
                                const std::vector<BalancePoint>& points, int today, const ChartStyle& style) {
    ChartCanvas canvas(dc, style);
    canvas.Fill(area, style.background);
    RECT body = Titled(canvas, area, title);
    LineChartScale scale;
    if (points.empty()) {
        Nothing(canvas, body, "No days in this period.");
        return scale;
    }
    int64_t low = points.front().cents, high = low;
    for (const BalancePoint& p : points) {
        low = std::min(low, p.cents);
        high = std::max(high, p.cents);
    }
    const int64_t step = NiceStep(high - low, 4);
    scale.low = FloorTo(low, step);
    // Rounds the top up to a grid line unless it is already on one. Values from -1250 to 42000
    // give step 20000 and a scale from -20000 to 60000. A level balance of 50000 would leave no
    // height at all, so it gets one step more: 50000 to 50100.
    scale.high = FloorTo(high, step) + (high % step == 0 && high != scale.low ? 0 : step);
    scale.firstDay = points.front().day;
    scale.lastDay = points.back().day;

    // The widest amount decides the plot's left edge, so the labels are measured before anything
    // is placed.
    int labelWidth = 0;
    for (int64_t v = scale.low; v <= scale.high; v += step)
        labelWidth = std::max(labelWidth, canvas.TextWidth(CentsText(v, true)));
    const int gap = Scaled(6, style.dpi);
    // Half a line is left above for the top label, which is centred on its grid line, and a line
    // with a gap below for the dates.
    scale.plot = {body.left + labelWidth + gap, body.top + canvas.lineHeight / 2, body.right - gap,
                  body.bottom - canvas.lineHeight - gap};
    // Too small to draw in: only the background and title appear, but the scale is still returned.
    if (scale.plot.right - scale.plot.left < 2 || scale.plot.bottom - scale.plot.top < 2) return scale;

    for (int64_t v = scale.low; v <= scale.high; v += step) {
        // Only y matters here; the first day just supplies a valid x. The zero line takes the text
        // colour to stand out from the grid.
        const int y = LineChartPoint(scale, scale.firstDay, v).y;
        canvas.HLine(scale.plot.left, scale.plot.right, y, v == 0 ? style.text : style.grid);
        canvas.Text(CentsText(v, true),
                    {body.left, y - canvas.lineHeight, scale.plot.left - gap, y + canvas.lineHeight}, DT_RIGHT);
    }
    const int dateTop = scale.plot.bottom + gap / 2, dateBottom = dateTop + canvas.lineHeight;
    canvas.Text(IsoDayText(scale.firstDay), {scale.plot.left, dateTop, scale.plot.right, dateBottom}, DT_LEFT);
    canvas.Text(IsoDayText(scale.lastDay), {scale.plot.left, dateTop, scale.plot.right, dateBottom}, DT_RIGHT);
    // Strictly between the ends, because the first and last days already have their dates written.
    if (today > scale.firstDay && today < scale.lastDay) {
        const int x = LineChartPoint(scale, today, scale.low).x;
        canvas.VLine(x, scale.plot.top, scale.plot.bottom, style.grid);
        // Named only where it keeps clear of the first and last dates.
        const std::string label = "Today";
        const int w = canvas.TextWidth(label), dateWidth = canvas.TextWidth(IsoDayText(today));
        // The width of today's date is used for both end dates. When "Today" would come too close
        // to either, the vertical line stands without a name.
        if (x - w / 2 > scale.plot.left + dateWidth + gap && x + w / 2 < scale.plot.right - dateWidth - gap)
            canvas.Text(label, {x - w / 2, dateTop, x + w / 2 + 1, dateBottom}, DT_CENTER);
    }

    std::vector<POINT> solid, dashed;
    for (const BalancePoint& p : points) {
        const POINT at = LineChartPoint(scale, p.day, p.cents);
        if (!p.forecast) solid.push_back(at);
        else {
            // The forecast goes on from the last known day.
            if (dashed.empty() && !solid.empty()) dashed.push_back(solid.back());
            dashed.push_back(at);
        }
    }
    const int width = Scaled(2, style.dpi);
    LOGBRUSH brush = {BS_SOLID, style.line, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, width, &brush, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // One point makes no line; the dot below still shows it.
    if (solid.size() > 1) Polyline(dc, solid.data(), static_cast<int>(solid.size()));
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    if (dashed.size() > 1) {
        // Dash and gap lengths for a geometric pen, scaled like the line width. The flat ends
        // matter: round ones would reach into the gaps and shorten them.
        const DWORD dashes[2] = {static_cast<DWORD>(Scaled(6, style.dpi)),
                                 static_cast<DWORD>(Scaled(4, style.dpi))};
        HPEN dash = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, width, &brush, 2, dashes);
        oldPen = SelectObject(dc, dash);
        Polyline(dc, dashed.data(), static_cast<int>(dashed.size()));
        SelectObject(dc, oldPen);
        DeleteObject(dash);
    }
    // The dot on the last point: where the balance ends.
    const POINT last = LineChartPoint(scale, points.back().day, points.back().cents);
    const int r = Scaled(4, style.dpi);
    HBRUSH dot = CreateSolidBrush(style.line);
    HGDIOBJ oldBrush = SelectObject(dc, dot);
    HGDIOBJ oldOutline = SelectObject(dc, GetStockObject(NULL_PEN));
    // Ellipse leaves out the right and bottom edges of its box, so the plus one keeps the dot
    // centred on the point.
    Ellipse(dc, last.x - r, last.y - r, last.x + r + 1, last.y + r + 1);
    SelectObject(dc, oldOutline);
    SelectObject(dc, oldBrush);
    DeleteObject(dot);
    return scale;
}

// Rows follow the order of spending.groups; nothing is sorted here, so the caller decides which
// bar comes first.
void DrawSpendingChart(HDC dc, const RECT& area, const std::string& title, const Spending& spending,
                       const ChartStyle& style) {
    ChartCanvas canvas(dc, style);
    canvas.Fill(area, style.background);
    RECT body = Titled(canvas, area, title);
    if (spending.groups.empty()) {
        Nothing(canvas, body, "No payments in this period.");
        return;
    }
    const int gap = Scaled(6, style.dpi);
    const int width = body.right - body.left;
    int nameWidth = 0, valueWidth = 0;
    // Starts at one because it divides the bar lengths below.
    int64_t largest = 1;
    std::vector<std::string> values;
    for (const SpendingGroup& g : spending.groups) {
        nameWidth = std::max(nameWidth, canvas.TextWidth(g.name));
        values.push_back(CentsText(g.cents, true) + "  " + ShareText(g.shareTenths));
        valueWidth = std::max(valueWidth, canvas.TextWidth(values.back()));
        largest = std::max(largest, g.cents);
    }
    // Long names get at most two fifths of the width and end in an ellipsis, which leaves room for
    // the bars.
    nameWidth = std::min(nameWidth, width * 2 / 5);
    const int barLeft = body.left + nameWidth + gap;
    // The widest value text is taken off first, so the text after the longest bar still fits in
    // the area.
    const int barSpace = std::max<int>(1, body.right - gap - valueWidth - gap - barLeft);
    const int rows = static_cast<int>(spending.groups.size());
    // Rows share the height but grow no taller than two lines: 4 groups in 200 pixels with
    // 15-pixel lines get 30 each, not 50.
    const int rowHeight = std::min<int>((body.bottom - body.top) / rows, canvas.lineHeight * 2);
    for (int i = 0; i < rows; ++i) {
        const SpendingGroup& g = spending.groups[static_cast<size_t>(i)];
        const int top = body.top + i * rowHeight, bottom = top + rowHeight;
        canvas.Text(g.name, {body.left, top, barLeft - gap, bottom}, DT_LEFT | DT_END_ELLIPSIS);
        // Lengths are relative to the largest group: 12500 of 50000 in 300 pixels gives 75. At
        // least one pixel is drawn, even for a tiny sum.
        const int length = std::max<int>(1, static_cast<int>(g.cents * barSpace / largest));
        RECT bar = {barLeft, top + rowHeight / 6, barLeft + length, bottom - rowHeight / 6};
        if (g.other) canvas.Hatched(bar, style.line);
        else canvas.Fill(bar, style.line);
        canvas.Text(values[static_cast<size_t>(i)], {bar.right + gap, top, body.right, bottom}, DT_LEFT);
    }
}

// Both bars of each month share one scale that starts at zero, so in and out can be compared
// directly. The months are drawn in the order given.
void DrawMonthsChart(HDC dc, const RECT& area, const std::string& title, const std::vector<MonthFlow>& months,
                     const ChartStyle& style) {
    ChartCanvas canvas(dc, style);
    canvas.Fill(area, style.background);
    RECT body = Titled(canvas, area, title);
    if (months.empty()) {
        Nothing(canvas, body, "No months in this period.");
        return;
    }
    const int gap = Scaled(6, style.dpi);
    // The key: a solid box for money in, a hatched one for money out.
    const int box = canvas.lineHeight * 2 / 3;
    // Works back from the right edge: two boxes, two words and four gaps, of which about one is
    // left over as a margin.
    int x = body.right - canvas.TextWidth("In") - canvas.TextWidth("Out") - 4 * gap - 2 * box;
    const int keyTop = area.top + (canvas.lineHeight - box) / 2;
    canvas.Fill({x, keyTop, x + box, keyTop + box}, style.moneyIn);
    x += box + gap / 2;
    canvas.Text("In", {x, area.top, x + canvas.TextWidth("In") + 1, area.top + canvas.lineHeight}, DT_LEFT);
    x += canvas.TextWidth("In") + 2 * gap;
    canvas.Hatched({x, keyTop, x + box, keyTop + box}, style.moneyOut);
    x += box + gap / 2;
    canvas.Text("Out", {x, area.top, x + canvas.TextWidth("Out") + 1, area.top + canvas.lineHeight}, DT_LEFT);

    // Starting from one keeps the scale above zero when no money moved: the step is then 100 and
    // the top 100, so yOf never divides by zero.
    int64_t high = 1;
    for (const MonthFlow& m : months) high = std::max({high, m.inCents, m.outCents});
    const int64_t step = NiceStep(high, 4);
    // The next grid line at or above the largest sum: 123456 with step 50000 gives 150000.
    const int64_t top = FloorTo(high, step) + (high % step == 0 ? 0 : step);
    int labelWidth = 0;
    for (int64_t v = 0; v <= top; v += step)
        labelWidth = std::max(labelWidth, canvas.TextWidth(CentsText(v, true)));
    // Two lines are kept below the plot, one for month names and one for years.
    RECT plot = {body.left + labelWidth + gap, body.top + canvas.lineHeight / 2, body.right - gap,
                 body.bottom - 2 * canvas.lineHeight - gap};
    const int height = plot.bottom - plot.top;
    if (plot.right - plot.left < 2 || height < 2) return;
    auto yOf = [&](int64_t v) { return static_cast<int>(plot.bottom - v * height / top); };
    for (int64_t v = 0; v <= top; v += step) {
        const int y = yOf(v);
        canvas.HLine(plot.left, plot.right, y, v == 0 ? style.text : style.grid);
        canvas.Text(CentsText(v, true), {body.left, y - canvas.lineHeight, plot.left - gap, y + canvas.lineHeight},
                    DT_RIGHT);
    }
    const int count = static_cast<int>(months.size());
    const int slot = std::max<int>(1, (plot.right - plot.left) / count);
    // Two bars fill three quarters of the slot and the rest is space: a slot of 40 has bars of 15
    // with 5 on either side.
    const int bar = std::max(1, slot * 3 / 8);
    // Month names only as often as they fit.
    const int every = std::max(1, (canvas.TextWidth("Mmm") + gap + slot - 1) / slot);
    for (int i = 0; i < count; ++i) {
        const MonthFlow& m = months[static_cast<size_t>(i)];
        const int left = plot.left + i * slot + (slot - 2 * bar) / 2;
        canvas.Fill({left, yOf(m.inCents), left + bar, plot.bottom}, style.moneyIn);
        if (m.outCents > 0)
            canvas.Hatched({left + bar, yOf(m.outCents), left + 2 * bar, plot.bottom}, style.moneyOut);
        // Only the captions are skipped; the bars above are drawn for every month.
        if (i % every) continue;
        const int center = plot.left + i * slot + slot / 2,
                  half = std::max(slot * every, canvas.TextWidth("Mmm")) / 2;
        canvas.Text(
            MonthShortName(m.month),
            {center - half, plot.bottom + gap / 2, center + half, plot.bottom + gap / 2 + canvas.lineHeight},
            DT_CENTER);
        // January may have no caption when names are thinned out, so the year goes under the first
        // captioned month of each year. With every at 3 and captions on months 2, 5, 8 and 11,
        // February carries it.
        if (i == 0 || m.month == 1 || m.month <= every)
            canvas.Text(std::to_string(m.year),
                        {center - half, plot.bottom + gap / 2 + canvas.lineHeight, center + half,
                         plot.bottom + gap / 2 + 2 * canvas.lineHeight},
                        DT_CENTER);
    }
}
