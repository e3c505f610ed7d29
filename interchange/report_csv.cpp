/*
 * Builds each report as one CSV string: the mark and heading row first, then a line per element in
 * the order given. Empty input therefore still yields a valid table with its heading.
 */
#include "interchange/report_csv.h"

#include "core/cents_text.h"
#include "interchange/code_page.h"
#include "interchange/csv_text.h"

namespace {
const char* const Bom = "\xEF\xBB\xBF";
}

std::string BalanceCsvText(const std::vector<BalancePoint>& points) {
    std::string csv = std::string(Bom) + "Date,Balance,Forecast\r\n";
    // Both endings carry the comma, so a day without a forecast still has three fields, the last
    // one empty.
    for (const BalancePoint& p : points)
        csv += IsoDayText(p.day) + "," + CentsText(p.cents) + (p.forecast ? ",yes\r\n" : ",\r\n");
    return csv;
}

std::string SpendingCsvText(const Spending& spending) {
    std::string csv = std::string(Bom) + "Description,Payments,Amount,Share\r\n";
    for (const SpendingGroup& g : spending.groups)
        csv += CsvTextField(Cp1252ToUtf8(g.name)) + "," + std::to_string(g.count) + "," + CentsText(g.cents) +
               "," + ShareText(g.shareTenths) + "\r\n";
    return csv;
}

std::string MonthsCsvText(const std::vector<MonthFlow>& months) {
    std::string csv = std::string(Bom) + "Month,In,Out,Net\r\n";
    // Net is worked out here: 500 cents in and 700 out give -200.
    for (const MonthFlow& m : months)
        csv += IsoMonthText(m.year, m.month) + "," + CentsText(m.inCents) + "," + CentsText(m.outCents) + "," +
               CentsText(m.inCents - m.outCents) + "\r\n";
    return csv;
}
