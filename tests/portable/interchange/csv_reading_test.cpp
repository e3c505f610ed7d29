// Bank CSV files as banks write them: date orders, signs, headings, decimal
// marks, title lines and rows without an amount.
#include <gtest/gtest.h>

#include "interchange/csv_layout.h"
#include "interchange/import_file.h"

namespace {
// Does both stages, opening and reading. A file that cannot be opened becomes a failed reading, so
// Summary shows errors of either stage the same way. The date order and the decimal mark are left
// for the file to decide.
ImportReading ReadCsv(const std::string& text, int dateFormat, bool paymentsPositive = false) {
    CsvFile file = OpenCsvText(text);
    if (!file.ok) return ImportFailure(file.message);
    CsvChoices choices;
    choices.dateFormat = dateFormat;
    choices.paymentsPositive = paymentsPositive;
    return ReadCsvRows(file.rows, file.layout, choices);
}

// date|number|description|cents for each transaction, or the message.
std::string Summary(const ImportReading& reading) {
    if (!reading.ok) return "error: " + reading.message;
    std::string out;
    for (const ImportedTransaction& t : reading.transactions)
        out += t.dateKey + "|" + t.number + "|" + t.description + "|" + std::to_string(t.cents) + ";";
    // An empty number shows as two bars together, and a payment has negative cents.
    return out;
}

// dateFormat is the account's own and decides only where the file's dates fit more than one order:
// 0 gives month first, 1 day first.
struct Case {
    const char* name;
    const char* text;
    int dateFormat;
    const char* expected;
};

// The array arrives as a pointer, so its length has to be passed along.
void Check(const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(Summary(ReadCsv(cases[i].text, cases[i].dateFormat)), cases[i].expected) << cases[i].name;
}
}  // namespace

TEST(CsvReading, DayAndMonthAreDecidedOnceForTheWholeFile) {
    const Case cases[] = {
        {"day first, told by one date", "Date,Description,Amount\n24/03/2022,a,1.00\n08/04/2022,b,2.00\n", 0,
         "20220324||a|100;20220408||b|200;"},
        {"month first, told by one date", "Date,Description,Amount\n04/08/2022,a,1.00\n03/24/2022,b,2.00\n", 1,
         "20220408||a|100;20220324||b|200;"},
        {"the file cannot tell: the account's order, day first", "Date,Description,Amount\n04/08/2022,a,1\n", 1,
         "20220804||a|100;"},
        {"the file cannot tell: the account's order, month first", "Date,Description,Amount\n04/08/2022,a,1\n", 0,
         "20220408||a|100;"},
        {"two-digit years, day first", "Date,Description,Amount\n24/03/22,a,1\n08/04/22,b,2\n", 0,
         "20220324||a|100;20220408||b|200;"},
        {"orders that contradict each other",
         "Date,Description,Amount\n24/03/2022,a,1\n25/03/2022,b,2\n08/04/2022,c,3\n03/26/2022,d,4\n", 0,
         "error: Line 5: the date \"03/26/2022\" does not fit the order of the file's other dates (day, month, "
         "year)."},
    };
    Check(cases, std::size(cases));
}

TEST(CsvReading, ATypeColumnGivesTheSignOfUnsignedAmounts) {
    // The type supplies a sign only where the amounts carry none: 1,000.00 with debit becomes
    // -100000 cents. In the DR/CR case -3.00 is negative already and must not be turned round a
    // second time. Sale and Return say nothing about direction, so the amounts keep their own
    // signs.
    const Case cases[] = {
        {"debit and credit words",
         "Date,Description,Amount,Transaction Type\n6/12/15,Shop,\"1,000.00\",debit\n6/13/15,Pay,5.00,credit\n", 0,
         "20150612||Shop|-100000;20150613||Pay|500;"},
        {"DR and CR, signed amounts kept",
         "Date,Description,Amount,DR/CR\n2026-01-05,a,-3.00,DR\n2026-01-06,b,4,CR\n", 0,
         "20260105||a|-300;20260106||b|400;"},
        {"a type column of other words is left alone",
         "Date,Description,Type,Amount\n2026-01-05,a,Sale,-3.00\n2026-01-06,b,Return,4\n", 0,
         "20260105||a|-300;20260106||b|400;"},
    };
    Check(cases, std::size(cases));
}

TEST(CsvReading, TheMostDescriptiveTextColumnAndTheCommonCheckNumberHeadings) {
    // Headings alone do not settle the description. "Details" holds only DEBIT, CHECK or CREDIT
    // here and loses to Description, and an empty Notes column loses to Merchant Name. The last
    // case has no headings, so the columns must be found from the values, and its lines end in a
    // bare carriage return.
    const Case cases[] = {
        {"Details of DEBIT and CREDIT beside the description",
         "Details,Posting Date,Description,Amount,Type,Balance,Check or Slip #\n"
         "DEBIT,01/05/2026,CORNER SHOP,-42.50,ACH_DEBIT,100.00,\n"
         "CHECK,01/06/2026,CHECK 1001,-10.00,CHECK_PAID,90.00,1001\n"
         "CREDIT,01/07/2026,SALARY,200.00,ACH_CREDIT,290.00,\n",
         0, "20260105||CORNER SHOP|-4250;20260106|1001|CHECK 1001|-1000;20260107||SALARY|20000;"},
        {"CheckNumber",
         "Date,CheckNumber,Description,Withdrawal,Deposit\n08/09/2022,558,Check Paid #558,$75.00,\n", 0,
         "20220809|558|Check Paid #558|-7500;"},
        {"an empty notes column is not the description",
         "Date,Merchant Name,Amount,Notes\n01/10/2019,Mobil,-36.33,\n01/11/2019,Grocer,-5.00,\n", 0,
         "20190110||Mobil|-3633;20190111||Grocer|-500;"},
        {"no heading row: the first line is a transaction",
         "6/12/15,Transfer from Checking,Account Transfer,\"1,000.00\",debit,Checking,Savings\r"
         "6/13/15,Transfer to Savings,Account Transfer,\"2,000.00\",credit,Savings,Checking\r",
         0, "20150612||Transfer from Checking|-100000;20150613||Transfer to Savings|200000;"},
    };
    Check(cases, std::size(cases));
}

TEST(CsvReading, DecimalCommasAndAmountsBetweenCents) {
    // A point or a space may group thousands once the comma is known to be the decimal mark:
    // 1.234,56 and 1 234,56 are both 123456 cents. Halves round away from zero: -0.125 is -12.5
    // cents and becomes -13, while 115.8331 is 11583.31 and becomes 11583. A file that uses both
    // marks as decimals is refused with the line named, not read with one amount wrong.
    const Case cases[] = {
        {"decimal commas, decided for the file",
         "Date;Description;Amount\n2026-01-05;a;-200,00\n2026-01-06;b;1.234,56\n2026-01-07;c;1 234,56\n", 0,
         "20260105||a|-20000;20260106||b|123456;20260107||c|123456;"},
        {"decimal commas in debit and credit columns", "Date;Description;Debit;Credit\n2026-01-05;a;-42,50;\n", 0,
         "20260105||a|-4250;"},
        {"four decimals round to cents as typed amounts do",
         "Date,Description,Amount\n2026-01-05,Fund,+00000000000115.8331\n2026-01-06,Fee,-0.125\n", 0,
         "20260105||Fund|11583;20260106||Fee|-13;"},
        {"marks that contradict each other",
         "Date,Description,Amount\n2026-01-05,a,\"1,234.56\"\n2026-01-06,b,\"-2,50\"\n", 0,
         "error: Line 3: the amount \"-2,50\" does not fit the decimal mark of the file's other amounts (a "
         "point)."},
    };
    Check(cases, std::size(cases));
}

TEST(CsvReading, TitleLinesBeforeTheHeadingsAndRowsWithoutAnAmount) {
    const Case cases[] = {
        {"a title line",
         "\"Transactions for Checking account ...1234 as of 09/05/2022\"\n"
         "\"Date\",\"Description\",\"Withdrawal\",\"Deposit\"\n\"08/17/2022\",\"Deposit\",\"\","
         "\"$20.00\"\n",
         0, "20220817||Deposit|2000;"},
        {"a row with neither debit nor credit is left out",
         "Posted Date,Description,Debit,Credit\n2026-01-05,pending,,\n2026-01-06,b,1.00,\n", 0,
         "20260106||b|-100;"},
        {"no heading within the first lines",
         "a,b\nc,d\ne,f\ng,h\ni,j\nk,l\nm,n\no,p\nq,r\ns,t\nDate,Description,Amount\n2026-01-05,x,1\n", 0,
         "error: No heading row was found in the first 10 lines: expected one that names the date, the "
         "description and the amount (or debit and credit) columns. Line 1 reads: a,b"},
        {"a short row names its line and the heading's width", "Description,Amount,Date\nx,1,2026-01-05\ny,2\n", 0,
         "error: Line 3: the row has 2 columns where the heading row (line 1) has 3."},
    };
    Check(cases, std::size(cases));
}

TEST(CsvReading, Utf16FilesAreReadByTheirByteOrderMark) {
    // The accented e takes two bytes in UTF-8 and the euro sign three, so both longer branches of
    // the decoder below are used.
    const std::string text = "Date,Description,Amount\r\n2026-01-05,Caf\xC3\xA9 \xE2\x82\xAC,-1.50\r\n";
    // UTF-16 of the UTF-8 text above (its characters are all below U+10000).
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    // No step in the loop head: i moves on by the length of the character, after its following
    // bytes have been read.
    for (size_t i = 0; i < text.size();) {
        // Where char is signed, 0xC3 would be negative and pass for plain ASCII in the tests
        // below.
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length and the high bits, and each following byte adds six. C3
        // A9 is 3 << 6 | 0x29 = 0xE9, and E2 82 AC is 0x20AC.
        unsigned code = c < 0x80   ? c
                        : c < 0xE0 ? (c & 0x1F) << 6 | (text[i + 1] & 0x3F)
                                   : (c & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
        little += static_cast<char>(code & 0xFF), little += static_cast<char>(code >> 8);
        big += static_cast<char>(code >> 8), big += static_cast<char>(code & 0xFF);
    }
    // Both byte orders must give the same text, in the Windows-1252 code page, where the accented
    // e is E9 and the euro sign 80.
    for (const std::string& bytes : {little, big})
        EXPECT_EQ(Summary(ReadCsv(bytes, 0)), "20260105||Caf\xE9 \x80|-150;");
}

// What the reading tells the preview and the column step: the order and the
// mark taken and whether the file told them, rows left out, amounts rounded.
TEST(CsvReading, TheReadingSaysWhatWasDecidedAndWhatWasLeftOut) {
    // order is 0 for month first, 1 for day first and 2 for year first. In 99/04/30 the 99 can
    // only be a year, so the file tells; 22/04/30 could also be 22 April 2030, so the account's
    // order is taken. "1,234" may be grouped thousands or three decimals, so the mark is a point
    // but not told.
    struct Case {
        const char* name;
        const char* text;
        int dateFormat;
        int order;
        bool orderTold;
        char mark;
        bool markTold;
    } cases[] = {
        {"day first, told", "Date,Description,Amount\n24/03/2022,a,-1.50\n", 0, 1, true, '.', true},
        {"ambiguous: the account's order", "Date,Description,Amount\n04/08/2022,a,2\n", 0, 0, false, '.', true},
        {"ambiguous: the account's day first, the file's year last", "Date,Description,Amount\n04/08/2022,a,2\n",
         3, 1, false, '.', true},
        {"ISO dates tell", "Date,Description,Amount\n2022-04-08,a,\"1,234\"\n", 1, 2, true, '.', false},
        {"a comma, told", "Date;Description;Amount\n04/08/2022;a;-2,50\n", 0, 0, false, ',', true},
        {"year first, two digits, told", "Date,Description,Amount\n99/04/30,a,1.00\n", 1, 2, true, '.', true},
        {"two-digit years either end: the account's", "Date,Description,Amount\n22/04/30,a,1.00\n", 1, 1, false,
         '.', true},
    };
    for (const Case& c : cases) {
        const ImportReading reading = ReadCsv(c.text, c.dateFormat);
        ASSERT_TRUE(reading.ok) << c.name << ": " << reading.message;
        EXPECT_EQ(reading.dateFormat, c.order) << c.name;
        EXPECT_EQ(reading.dateOrderTold, c.orderTold) << c.name;
        EXPECT_EQ(reading.decimalMark, c.mark) << c.name;
        EXPECT_EQ(reading.decimalMarkTold, c.markTold) << c.name;
    }
    const ImportReading reading =
        ReadCsv("Date,Description,Debit,Credit\n2026-01-05,a,,\n2026-01-06,b,0.125,\n2026-01-07,c,,2.5\n", 0);
    ASSERT_EQ(reading.leftOut.size(), 1u);
    EXPECT_EQ(reading.leftOut[0].line, 2);
    EXPECT_EQ(reading.leftOut[0].text, "neither a debit nor a credit: the row is left out.");
    ASSERT_EQ(reading.transactions.size(), 2u);
    EXPECT_EQ(reading.transactions[0].note, "the amount \"0.125\" is rounded to cents");
    // A debit of 0.125 is -12.5 cents, rounded away from zero. The note above tells the user,
    // while 2.5 is exactly 250 cents and gets none.
    EXPECT_EQ(reading.transactions[0].cents, -13);
    EXPECT_EQ(reading.transactions[1].note, "");
}

// The choices the column step will offer: positive amounts as payments, the
// first line as a transaction, the order and the mark.
TEST(CsvReading, TheUsersChoicesAreTaken) {
    // A card export lists purchases as positive and refunds as negative. The choice turns both
    // signs, so the refund becomes a deposit; without it the amounts stand as written.
    const char* const card =
        "\"Merchant Name\",\"Date\",\"Amount\"\n\"Mobil\",\"01/10/2019\",\"36.33\"\n"
        "\"Refund\",\"01/11/2019\",\"-5.00\"\n";
    EXPECT_EQ(Summary(ReadCsv(card, 0, true)), "20190110||Mobil|-3633;20190111||Refund|500;");
    EXPECT_EQ(Summary(ReadCsv(card, 0, false)), "20190110||Mobil|3633;20190111||Refund|-500;");

    CsvFile file = OpenCsvText("When,Who,How much\n01/02/2026,Shop,\"1.234\"\n", CsvFirstLine::Transaction);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.layout.headingRow, -1);
    // A copy, so that the layout found for the file stays as it was while columns are set by hand.
    CsvLayout chosen = file.layout;
    chosen.date = 0, chosen.description = 1, chosen.amount = 2;
    CsvChoices choices;
    // Day first makes 01/02/2026 the first of February, and the comma as decimal mark leaves the
    // point in 1.234 to group thousands: 1234.00, or 123400 cents.
    choices.dateOrder = 1;
    choices.decimalMark = ',';
    EXPECT_EQ(Summary(ReadCsvRows(file.rows, chosen, choices)),
              "error: Line 1: the date \"When\" cannot be read as a date from 1980 to 2079.");
    chosen.headingRow = 0;
    EXPECT_EQ(Summary(ReadCsvRows(file.rows, chosen, choices)), "20260201||Shop|123400;");
    // Left to the file, 1.234 needs no rounding read as 1234: taken so, but not told.
    const ImportReading decided = ReadCsvRows(file.rows, chosen, CsvChoices());
    EXPECT_EQ(Summary(decided), "20260102||Shop|123400;");
    EXPECT_FALSE(decided.decimalMarkTold);
    // Now the point is the decimal mark: 1.234 is 123.4 cents, rounded to 123, a thousandth of the
    // amount before.
    choices.decimalMark = '.';
    EXPECT_EQ(Summary(ReadCsvRows(file.rows, chosen, choices)), "20260201||Shop|123;");
}
