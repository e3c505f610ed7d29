#pragma once
// Which of day and month comes first in a file's dates, decided once for the
// whole file from all its dates, so that 24/03/2022 and 08/04/2022 in one
// file read the same way round.
#include <string>
#include <vector>

struct DateOrder {
    int dateFormat = 0;       // the order, as the account's date formats: 0 MM/DD/YY .. 3 YY/DD/MM
    bool toldByFile = false;  // false: the dates fit more than one order (or none), dateFormat is a choice
};

// The order that reads every date of the file.  When several read them
// differently, the account's own format (else the one nearest to it); when
// none reads them all, the one that reads the most, so that the date that
// breaks it is the one reported.  Texts no order reads are left to the line
// that holds them.  QIF: collect every D line's text, decide, then read each
// with ReadImportDateInOrder(text, order.dateFormat, key).
DateOrder DecideDateOrder(const std::vector<std::string>& dateTexts, int accountDateFormat);

// "day, month, year" and the like, for the preview and messages.
std::string DateOrderName(int dateFormat);

// What a line is told when its date cannot be read in the file's order:
// that it fits another order, or that it is no date.
std::string DateInOrderProblem(const std::string& dateText, int dateFormat);
