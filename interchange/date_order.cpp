#include "interchange/date_order.h"

#include "interchange/import_values.h"

namespace {
constexpr int Orders = 4;

bool MonthFirst(int format) { return format == 0 || format == 2; }
bool YearLast(int format) { return format == 0 || format == 1; }

// How near an order is to the account's: the year's place counts most.
int Nearness(int format, int account) {
    return (YearLast(format) == YearLast(account) ? 2 : 0) + (MonthFirst(format) == MonthFirst(account) ? 1 : 0);
}

// +1 when the text shows its year last (four digits, or after an apostrophe),
// -1 when first, 0 when it does not show.
int YearPlaceShown(const std::string& raw) {
    const std::string text = Trimmed(raw);
    size_t lead = 0, trail = 0;
    while (lead < text.size() && text[lead] >= '0' && text[lead] <= '9') ++lead;
    while (trail < text.size() && text[text.size() - 1 - trail] >= '0' && text[text.size() - 1 - trail] <= '9')
        ++trail;
    // 20081231 and 2008-12-31 read alike in every order.
    if (lead == text.size() || lead >= 8 || (lead == 4 && text.size() >= 10 && text[4] == '-' && text[7] == '-'))
        return 0;
    if (trail == 4 || text.find('\'') != std::string::npos) return 1;
    return lead == 4 ? -1 : 0;
}
}  // namespace

DateOrder DecideDateOrder(const std::vector<std::string>& dateTexts, int accountDateFormat) {
    const int account = accountDateFormat >= 0 && accountDateFormat < Orders ? accountDateFormat : 0;
    size_t reads[Orders] = {};
    bool readsAll[Orders] = {true, true, true, true};
    // sameAs[f][g]: orders f and g gave the same day for every date so far.
    bool sameAs[Orders][Orders];
    for (auto& row : sameAs)
        for (bool& same : row) same = true;
    size_t dates = 0;
    long yearPlace = 0;     // dates that show their year last, less those that show it first
    bool orderFree = true;  // every date reads alike in every order (2008-12-31)
    for (const std::string& text : dateTexts) {
        std::string keys[Orders];
        bool read[Orders], any = false;
        for (int f = 0; f < Orders; ++f) {
            read[f] = ReadImportDateInOrder(text, f, keys[f]);
            any = any || read[f];
        }
        if (!any) continue;
        ++dates;
        const int place = YearPlaceShown(text);
        yearPlace += place;
        orderFree = orderFree && place == 0 && read[0] && read[1] && read[2] && read[3];
        for (int f = 0; f < Orders; ++f) {
            reads[f] += read[f];
            readsAll[f] = readsAll[f] && read[f];
            for (int g = 0; g < Orders; ++g)
                sameAs[f][g] = sameAs[f][g] && read[f] && read[g] && keys[f] == keys[g];
        }
    }
    DateOrder order;
    order.dateFormat = account;
    if (dates == 0) return order;
    if (orderFree) {
        order.dateFormat = 2;
        order.toldByFile = true;
        return order;
    }
    int fitting = 0;
    for (int f = 0; f < Orders; ++f) fitting += readsAll[f];
    if (fitting == 0) {
        for (int f = 0; f < Orders; ++f)
            if (reads[f] > reads[order.dateFormat]) order.dateFormat = f;
        return order;
    }
    if (!readsAll[account]) {
        int best = -1;
        for (int f = 0; f < Orders; ++f)
            if (readsAll[f] && (best < 0 || Nearness(f, account) > Nearness(best, account))) best = f;
        order.dateFormat = best;
    }
    order.toldByFile = true;
    for (int f = 0; f < Orders; ++f)
        if (readsAll[f] && !sameAs[order.dateFormat][f]) order.toldByFile = false;
    // Of orders that read every date the same, the one whose year is where the
    // dates show it, so that the order named is the one the file is written in.
    if (yearPlace != 0 && YearLast(order.dateFormat) != (yearPlace > 0)) {
        const int chosen = order.dateFormat;
        for (int pass = 0; pass < 2 && order.dateFormat == chosen; ++pass)
            for (int f = 0; f < Orders; ++f)
                if (readsAll[f] && sameAs[chosen][f] && YearLast(f) == (yearPlace > 0) &&
                    (pass == 1 || MonthFirst(f) == MonthFirst(chosen))) {
                    order.dateFormat = f;
                    break;
                }
    }
    return order;
}

std::string DateOrderName(int dateFormat) {
    switch (dateFormat) {
    case 1: return "day, month, year";
    case 2: return "year, month, day";
    case 3: return "year, day, month";
    }
    return "month, day, year";
}

std::string DateInOrderProblem(const std::string& dateText, int dateFormat) {
    std::string key;
    for (int f = 0; f < Orders; ++f)
        if (ReadImportDateInOrder(dateText, f, key))
            return "the date \"" + Visible(Trimmed(dateText)) +
                   "\" does not fit the order of the file's other dates (" + DateOrderName(dateFormat) + ").";
    return ImportDateProblem(dateText);
}
