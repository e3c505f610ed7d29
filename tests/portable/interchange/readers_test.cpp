// The OFX, QIF and CSV readers on small statements, good and damaged.
#include <gtest/gtest.h>

#include "interchange/csv_layout.h"
#include "interchange/import_file.h"
#include "interchange/import_text.h"
#include "interchange/ofx_reader.h"
#include "interchange/qif_reader.h"

namespace {
const char* const Ofx1 =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
    "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
    "<OFX>\r\n<BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD\r\n<BANKTRANLIST>\r\n"
    "<DTSTART>20260101\r\n<DTEND>20260131\r\n"
    "<STMTTRN>\r\n<TRNTYPE>CHECK\r\n<DTPOSTED>20260105120000[-5:EST]\r\n<TRNAMT>-42.50\r\n"
    "<FITID>A1\r\n<CHECKNUM>1001\r\n<NAME>Corner Shop &amp; Deli\r\n</STMTTRN>\r\n"
    "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20260107\r\n<TRNAMT>1200.00\r\n"
    "<FITID>A1\r\n<NAME>\r\n<MEMO>Salary \xE9t\xE9\r\n</STMTTRN>\r\n"
    "</BANKTRANLIST>\r\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n";

// The same two transactions as XML, with closing tags, UTF-8 text and no NAME element at all in
// the second. Since the expected summary is the one for Ofx1, the reader has to turn \xC3\xA9 into
// the single byte \xE9 and treat a missing name like an empty one.
const char* const Ofx2 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"211\"?>\n"
    "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>\n"
    "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20260105</DTPOSTED><TRNAMT>-42.50</TRNAMT>"
    "<FITID>A1</FITID><CHECKNUM>1001</CHECKNUM><NAME>Corner Shop &amp; Deli</NAME></STMTTRN>\n"
    "<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20260107</DTPOSTED><TRNAMT>1200.00</TRNAMT>"
    "<FITID>A1</FITID><MEMO>Salary \xC3\xA9t\xC3\xA9</MEMO></STMTTRN>\n"
    "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";

// Makes a variant of a fixture by changing the first occurrence only; a second change needs a
// nested call. With Ofx1, "-42.50" therefore hits the first transaction and "1200.00" the second.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    // Without this check a reworded fixture would leave the text unchanged, and the test would go
    // on with the undamaged statement and mislead whoever reads the result.
    if (at == std::string::npos) throw std::string("fixture lacks ") + from;
    return text.replace(at, from.size(), to);
}

// The command's own reading, with no one to ask for a CSV layout.
ImportReading ReadAny(const std::string& text, int dateFormat = 0) {
    // In dateFormat 0 stands for month first and 1 for day first, as the QIF cases show:
    // 05/01/2026 read with 1 gives 20260105.
    return ReadImportText(text, dateFormat, nullptr);
}

// date|number|description|cents for each transaction, or the message.
std::string Summary(const ImportReading& reading) {
    // A failed reading is reduced to its message, so one string comparison covers both outcomes. A
    // good reading without transactions gives an empty string, which cannot be mistaken for a
    // failure.
    if (!reading.ok) return "error: " + reading.message;
    std::string out;
    for (const ImportedTransaction& t : reading.transactions)
        out += t.dateKey + "|" + t.number + "|" + t.description + "|" + std::to_string(t.cents) + ";";
    return out;
}

// Amounts are whole cents with payments negative, so -42.50 is -4250, and text is in code page
// 1252 whatever encoding the file used. The second number is empty because that transaction has no
// check number. Many cases compare with this one string, so a change here must be matched in the
// fixtures of each format.
const char* const Expected = "20260105|1001|Corner Shop & Deli|-4250;20260107||Salary \xE9t\xE9|120000;";
}  // namespace

// Each format has to end in the same keys, signs and bytes. A debit column counts as money out
// with or without a minus sign: 42.50 and -42,50 under Debit both give -4250. Payee and memo
// columns stand in for each other when one is empty. The reference &#x2019; ends as byte \x92, its
// place in code page 1252, and the QIF date 1/ 7'26 with its padding space means 7 January 2026.
TEST(ImportReaders, GoodStatementsInEveryFormat) {
    struct Case {
        const char* name;
        std::string text;
        // The date order handed to the reader. It matters only where the dates fit both orders, as
        // in the day-first QIF case, whose 05/01 and 07/01 would become 1 May and 1 July with 0.
        int format;
        std::string expected;
    } cases[] = {
        {"OFX 1 with CR LF", Ofx1, 0, Expected},
        {"OFX 1 with LF", Replaced(Replaced(Ofx1, "\r\n<OFX>", "\n<OFX>"), "-42.50\r\n", "-42.50\n"), 0, Expected},
        {"OFX 2", Ofx2, 0, Expected},
        {"QIF",
         "!Type:Bank\nD01/05/2026\nT-42.50\nN1001\nPCorner Shop & Deli\n^\n"
         "D 1/ 7'26\nT1,200.00\nMSalary \xE9t\xE9\nCX\n^\n",
         0, Expected},
        {"QIF in UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF!Type:Bank\r\nD01/05/2026\r\nT-42.50\r\nN1001\r\nPCorner Shop & Deli\r\n^\r\n"
         "D01/07/2026\r\nT1200\r\nPSalary \xC3\xA9t\xC3\xA9\r\n^\r\n",
         0, Expected},
        {"QIF in UTF-8",
         "!Type:Bank\nD01/05/2026\nT-42.50\nN1001\nPCorner Shop & Deli\n^\n"
         "D01/07/2026\nT1200\nPSalary \xC3\xA9t\xC3\xA9\n^\n",
         0, Expected},
        {"QIF day first",
         "!Type:Bank\r\nD05/01/2026\r\nT-42.50\r\nN1001\r\nPCorner Shop & Deli\r\n^\r\n"
         "D07/01/2026\r\nT1200\r\nPSalary \xE9t\xE9\r\n^\r\n",
         1, Expected},
        {"Tillory CSV",
         "R,Date,Num,Description,Payment,Deposit,Balance\r\n"
         ",2026-01-05,1001,Corner Shop & Deli,42.50,,-42.50\r\n"
         "R,2026-01-07,,\"Salary \xC3\xA9t\xC3\xA9\",,1200.00,1157.50\r\n",
         0, Expected},
        {"bank CSV, signed amount",
         "Transaction Date,Check Number,Payee,Memo,Amount\n"
         "01/05/2026,1001,Corner Shop & Deli,,-42.50\n"
         "01/07/2026,,,Salary \xE9t\xE9,\"1,200.00\"\n",
         0, Expected},
        {"bank CSV, debit and credit",
         "Date;Description;Debit;Credit\n"
         "2026-01-05;Corner Shop & Deli;-42,50;\n",
         0, "20260105||Corner Shop & Deli|-4250;"},
        {"bank CSV, debit and credit columns",
         "Posted Date,Description,Debit,Credit,Balance\n"
         "2026-01-05,Corner Shop & Deli,42.50,,10\n"
         "2026-01-07,Salary,,1200.00,20\n",
         0, "20260105||Corner Shop & Deli|-4250;20260107||Salary|120000;"},
        {"OFX numeric character references",
         Replaced(Ofx1, "Corner Shop &amp; Deli", "Caf&#233; &#x2019;s &#38; Deli"), 0,
         "20260105|1001|Caf\xE9 \x92s & Deli|-4250;20260107||Salary \xE9t\xE9|120000;"},
        {"two identical transactions, one bank id", Replaced(Ofx1, "<TRNAMT>1200.00", "<TRNAMT>-42.50"), 0,
         "20260105|1001|Corner Shop & Deli|-4250;20260107||Salary \xE9t\xE9|-4250;"},
        {"only a heading", "Date,Description,Amount\r\n", 0, ""},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which one it was.
    for (const Case& c : cases) EXPECT_EQ(Summary(ReadAny(c.text, c.format)), c.expected) << c.name;
}

TEST(ImportReaders, DamagedFilesStopWithTheLineAndNothingIsRead) {
    const std::string ofx = Ofx1;
    struct Case {
        const char* name;
        std::string text;
        // Held without the "error: " prefix that Summary puts in front; the loop adds it.
        const char* message;
    } cases[] = {
        {"OFX truncated inside a transaction", ofx.substr(0, ofx.find("</STMTTRN>")),
         "Line 16: the file ends inside a transaction."},
        {"OFX truncated after its transactions", ofx.substr(0, ofx.find("</BANKTRANLIST>")),
         "The OFX statement is not complete: it ends before </OFX>."},
        {"OFX bad date", Replaced(Ofx1, "20260107", "2026-13-07"),
         "Line 26: the date \"2026-13-07\" cannot be read as a date from 1980 to 2079."},
        {"OFX huge amount", Replaced(Ofx1, "1200.00", "1000000.00"),
         "Line 27: the amount \"1000000.00\" is beyond the entry limit of 999,999.99."},
        {"OFX amount missing", Replaced(Ofx1, "<TRNAMT>-42.50\r\n", ""),
         "Line 16: the transaction has no amount (TRNAMT)."},
        {"QIF wrong header", "!Type:Invst\nD01/05/2026\nT1\n^\n",
         "The QIF file holds no bank, card or cash account (!Type:Bank, !Type:CCard or !Type:Cash)."},
        {"QIF truncated", "!Type:Bank\nD01/05/2026\nT-42.50\n^\nD01/07/2026\nT12",
         "Line 5: the file ends inside a transaction (no ^ after it)."},
        {"QIF bad date", "!Type:Bank\nD01/05/2026\nT1\n^\nD31/31/2026\nT2\n^\n",
         "Line 5: the date \"31/31/2026\" cannot be read as a date from 1980 to 2079."},
        {"QIF huge amount", "!Type:Bank\nD01/05/2026\nT9,999,999.00\n^\n",
         "Line 3: the amount \"9,999,999.00\" is beyond the entry limit of 999,999.99."},
        {"QIF no date", "!Type:Bank\nT1\nPx\n^\n", "Line 2: the transaction has no date (D)."},
        {"CSV bad date", "Date,Description,Amount\n2026-01-05,a,1\nsoon,b,2\n",
         "Line 3: the date \"soon\" cannot be read as a date from 1980 to 2079."},
        {"CSV huge amount", "Date,Description,Amount\n2026-01-05,a,-1000000\n",
         "Line 2: the amount \"-1000000\" is beyond the entry limit of 999,999.99."},
        {"CSV huge debit", "Date,Description,Debit,Credit\n2026-01-05,a,99999999999999999999,\n",
         "Line 2: the amount \"99999999999999999999\" is beyond the entry limit of 999,999.99."},
        {"CSV truncated row", "Date,Description,Amount\n2026-01-05,a,1\n2026-01-0",
         "Line 3: the date \"2026-01-0\" cannot be read as a date from 1980 to 2079."},
        {"CSV short row", "Description,Amount,Date\nx,1\n",
         "Line 2: the row has 2 columns where the heading row (line 1) has 3."},
        {"CSV quote never ends", "Date,Description,Amount\n2026-01-05,\"a,1\n",
         "Line 2: a quoted field does not end."},
        {"CSV unknown heading", "When,What,How much\n2026-01-05,a,1\n",
         "No heading row was found in the first 10 lines: expected one that names the date, the description and "
         "the "
         "amount (or debit and credit) columns. Line 1 reads: When,What,How much"},
    };
    for (const Case& c : cases) EXPECT_EQ(Summary(ReadAny(c.text)), std::string("error: ") + c.message) << c.name;
}

TEST(ImportReaders, FormatsAreToldApartAndLayoutsRecognised) {
    EXPECT_EQ(DetectImportFormat(Ofx1), ImportFormatOfx);
    EXPECT_EQ(DetectImportFormat(Ofx2), ImportFormatOfx);
    // A blank line ahead of the !Type header must not turn the file into a CSV.
    EXPECT_EQ(DetectImportFormat("\r\n!Type:Bank\r\n"), ImportFormatQif);
    EXPECT_EQ(DetectImportFormat("Date,Amount\n"), ImportFormatCsv);
    // The fields of a layout are column positions counted from 0, so Date, the second heading, is
    // 1.
    CsvLayout own = RecognizeCsvLayout({"R", "Date", "Num", "Description", "Payment", "Deposit", "Balance"});
    EXPECT_EQ(own.date, 1);
    EXPECT_EQ(own.number, 2);
    EXPECT_EQ(own.description, 3);
    EXPECT_EQ(own.payment, 4);
    EXPECT_EQ(own.deposit, 5);
    // -1 marks a column the headings do not have. Here Payment and Deposit together take the place
    // of a signed amount.
    EXPECT_EQ(own.amount, -1);
    // A date and an amount are not enough: without a column for the description the layout is
    // refused.
    EXPECT_FALSE(IsUsableLayout(RecognizeCsvLayout({"Date", "Amount"})));
    // Case and surrounding spaces in a heading are ignored, and a memo column serves as the
    // description when there is no better one.
    CsvLayout memoOnly = RecognizeCsvLayout({" date ", "MEMO", "Amount"});
    EXPECT_TRUE(IsUsableLayout(memoOnly));
    EXPECT_EQ(memoOnly.description, 1);
}

namespace {
// accountType/accountId/currency:count for each section, then ledger balance and date when given.
std::string Sections(const ImportReading& reading) {
    std::string out;
    for (const ImportStatement& s : reading.statements) {
        out += s.accountType + "/" + s.accountId + "/" + s.currency + ":" + std::to_string(s.transactions.size());
        // The balance is added only when the statement has one, which keeps a missing balance
        // apart from a balance of 0.
        if (s.hasLedgerBalance) out += "=" + std::to_string(s.ledgerCents) + "@" + s.ledgerDateKey;
        out += ";";
    }
    return out;
}

// Widens each byte to one UTF-16 unit by pairing it with a zero byte. This also holds for the \xE9
// in Ofx1, because U+00E9 has the same value as that byte; UTF-8 sequences or code page bytes from
// \x80 to \x9F would come out as other characters.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        // The zero is the high byte, so it goes first in big-endian order: A becomes 00 41, and 41
        // 00 in little-endian.
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}
}  // namespace

TEST(ImportReaders, OfxTextInCdataAndCommentsIsReadAsXmlMeansIt) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"CDATA payee", Replaced(Ofx2, "Corner Shop &amp; Deli", "<![CDATA[Corner Shop & Deli]]>"), Expected},
        {"CDATA in SGML, unclosed", Replaced(Ofx1, "Corner Shop &amp; Deli", "<![CDATA[Corner Shop & Deli]]>"),
         Expected},
        {"CDATA holding a tag", Replaced(Ofx2, "Corner Shop &amp; Deli", "<![CDATA[Corner <Shop> & Deli]]>"),
         "20260105|1001|Corner <Shop> & Deli|-4250;20260107||Salary \xE9t\xE9|120000;"},
        {"a comment inside a value", Replaced(Ofx2, "Corner Shop", "Corner<!-- was: Kiosk -->Shop"),
         "20260105|1001|CornerShop & Deli|-4250;20260107||Salary \xE9t\xE9|120000;"},
        {"a commented-out transaction",
         Replaced(Ofx1, "<STMTTRN>\r\n<TRNTYPE>CREDIT",
                  "<!-- <STMTTRN><DTPOSTED>20260106<TRNAMT>-1.00<NAME>Old</STMTTRN> -->\r\n"
                  "<STMTTRN>\r\n<TRNTYPE>CREDIT"),
         Expected},
    };
    for (const Case& c : cases) EXPECT_EQ(Summary(ReadAny(c.text)), c.expected) << c.name;
    // Lines after a comment that spans lines are still counted.
    EXPECT_EQ(Summary(ReadAny(
                  Replaced(Replaced(Ofx1, "<BANKTRANLIST>", "<!--\r\n\r\n--><BANKTRANLIST>"), "1200.00", "12x"))),
              "error: Line 29: the amount \"12x\" cannot be read.");
}

// A section arises where an account has a transaction list, not from the account list after
// !Option:AutoSwitch, so Visa is absent from the first case. Sections without usable transactions
// are kept with a count of 0, and the transactions offered are those of the first section that has
// some: Old is passed over for New, and Broker for Checking. Category, class and memorized lists
// add nothing.
TEST(ImportReaders, QifWithAccountHeadersListsAndCommentsReadsTheBankSections) {
    // Has no !Account header of its own, so a case can put one in front to name the section or
    // leave it anonymous.
    const std::string bank =
        "!Type:Bank\nD01/05/2026\nT-42.50\nN1001\nPCorner Shop & Deli\n^\n"
        "D01/07/2026\nT1200\nMSalary \xE9t\xE9\n^\n";
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        std::string sections;
    } cases[] = {
        {"account list, then the account",
         "!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\nNVisa\nTCCard\n^\n!Clear:AutoSwitch\n"
         "!Account\nNChecking\nTBank\nDMain account\n^\n" +
             bank,
         Expected, "Bank/Checking/:2;"},
        {"comments, classes and categories first",
         "### written by a converter "
         "###\n\n!Type:Class\nNBusiness\nDWork\n^\n!Type:Cat\nNFood\nDGroceries\nE\n^\n" +
             bank,
         Expected, "Bank//:2;"},
        {"a card: a charge is a payment",
         "!Account\nNVisa\nTCCard\n^\n!Type:CCard\nD01/05/2026\nT-42.50\nN1001\nPCorner Shop & Deli\n^\n"
         "D01/07/2026\nT1200.00\nMSalary \xE9t\xE9\n^\n",
         Expected, "CCard/Visa/:2;"},
        {"cash", "!Type:Cash\r\nD01/05/2026\r\nT-42.50\r\nN1001\r\nPCorner Shop & Deli\r\n^\r\n",
         "20260105|1001|Corner Shop & Deli|-4250;", "Cash//:1;"},
        {"two accounts: the first is taken, both are given",
         "!Account\nNChecking\nTBank\n^\n" + bank +
             "!Account\nNVisa\nTCCard\n^\n!Type:CCard\nD01/09/2026\nT-5\nPPetrol\n^\n",
         Expected, "Bank/Checking/:2;CCard/Visa/:1;"},
        {"an investment account before the bank one",
         "!Account\nNBroker\nTInvst\n^\n!Type:Invst\nD01/02/"
         "2026\nNBuy\nYACME\nT100\n^\n!Account\nNChecking\nTBank\n^\n" +
             bank + "!Type:Memorized\nKC\nT-5\nPRent\n^\n",
         Expected, "Invst/Broker/:0;Bank/Checking/:2;"},
        {"an empty bank section first",
         "!Account\nNOld\nTBank\n^\n!Type:Bank\n^\n!Account\nNNew\nTBank\n^\n" + bank, Expected,
         "Bank/Old/:0;Bank/New/:2;"},
        {"only lists", "!Type:Cat\nNFood\n^\n",
         "error: The QIF file holds no bank, card or cash account (!Type:Bank, !Type:CCard or !Type:Cash).", ""},
    };
    for (const Case& c : cases) {
        // Detection has to succeed even for files that open with a comment, an option or a
        // category list, and for the one that is then refused for holding no account.
        EXPECT_TRUE(DetectImportFormat(c.text) == ImportFormatQif) << c.name;
        ImportReading reading = ReadQif(c.text, 0);
        EXPECT_EQ(Summary(reading), c.expected) << c.name;
        EXPECT_EQ(Sections(reading), c.sections) << c.name;
    }
}

// The transactions offered are those of the first account, while the section list covers the whole
// file. Two statements of one account are joined for the offer, giving 2 + 1 transactions, yet
// remain two sections. A statement without account details has type BANK and an empty id, and
// leading zeros in 0012345 survive because the id is text.
TEST(ImportReaders, OfxStatementsAreGivenWithTheirAccountsAndBalances) {
    // Ends with the closing OFX tag so that it can replace that tag in a bank file. The case with
    // the card first cuts it after its message set: 21 is the length of the closing
    // CREDITCARDMSGSRSV1 tag, so the line break and the closing OFX tag stay behind.
    const std::string card =
        "<CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS><CURDEF>EUR<CCACCTFROM><ACCTID>4111</CCACCTFROM>"
        "<BANKTRANLIST><STMTTRN><TRNTYPE>PAYMENT<DTPOSTED>20260110<TRNAMT>500.00<FITID>C1<NAME>Payment"
        "</STMTTRN></BANKTRANLIST><LEDGERBAL><BALAMT>-12.00<DTASOF>20260131</LEDGERBAL></CCSTMTRS></CCSTMTTRNRS>"
        "</CREDITCARDMSGSRSV1>\r\n</OFX>";
    // Ofx1 with an account and a ledger balance. The balance date carries a time, 20260131120000,
    // of which only the day 20260131 is expected back.
    const std::string bank =
        Replaced(Replaced(Ofx1, "<CURDEF>USD",
                          "<CURDEF>USD<BANKACCTFROM><BANKID>121000248"
                          "<ACCTID>0012345<ACCTTYPE>CHECKING</BANKACCTFROM>"),
                 "</BANKTRANLIST>", "</BANKTRANLIST><LEDGERBAL><BALAMT>1157.50<DTASOF>20260131120000</LEDGERBAL>");
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        std::string sections;
    } cases[] = {
        {"one statement", bank, Expected, "CHECKING/0012345/USD:2=115750@20260131;"},
        {"a bank and a card statement: the first is taken", Replaced(bank, "</OFX>", card), Expected,
         "CHECKING/0012345/USD:2=115750@20260131;CREDITCARD/4111/EUR:1=-1200@20260131;"},
        {"the card first",
         Replaced(Ofx1, "<BANKMSGSRSV1>",
                  card.substr(0, card.find("</CREDITCARDMSGSRSV1>") + 21) + "<BANKMSGSRSV1>"),
         "20260110||Payment|50000;", "CREDITCARD/4111/EUR:1=-1200@20260131;BANK//USD:2;"},
        {"the same account in two statements",
         Replaced(bank, "</BANKMSGSRSV1>",
                  "<STMTTRNRS><STMTRS><CURDEF>USD<BANKACCTFROM><ACCTID>0012345<ACCTTYPE>CHECKING</"
                  "BANKACCTFROM><BANKTRANLIST><STMTTRN><DTPOSTED>20260201<TRNAMT>-1<NAME>Fee</STMTTRN></"
                  "BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1>"),
         std::string(Expected) + "20260201||Fee|-100;",
         "CHECKING/0012345/USD:2=115750@20260131;CHECKING/0012345/USD:1;"},
    };
    for (const Case& c : cases) {
        ImportReading reading = ReadOfx(c.text);
        EXPECT_EQ(Summary(reading), c.expected) << c.name;
        EXPECT_EQ(Sections(reading), c.sections) << c.name;
    }
    ImportReading reading = ReadOfx(bank);
    // The next line indexes the vector, so a wrong count has to end the test here.
    ASSERT_EQ(reading.transactions.size(), 2u);
    EXPECT_EQ(reading.transactions[0].bankId, "A1");
}

// Halves are rounded away from zero: -0.125 is -12.5 cents and becomes -13, and -42.505 becomes
// -4251. Anything below half is dropped, so 115.8331 gives 11583 and 1200.0049 gives 120000. The
// mark records that value was changed, not that there were extra digits, which is why -42.5000 is
// not marked. A plus sign and leading zeros are accepted.
TEST(ImportReaders, AmountsWithMoreDecimalsAreRoundedAndMarked) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        // One word with a trailing space for each transaction, in file order, so the mark is
        // checked on the right one.
        std::string rounded;
    } cases[] = {
        {"Fidelity's four decimals",
         Replaced(Replaced(Ofx1, "-42.50", "+00000000000115.8331"), "1200.00", "-0.125"),
         "20260105|1001|Corner Shop & Deli|11583;20260107||Salary \xE9t\xE9|-13;", "yes yes "},
        {"half a cent goes away from zero", Replaced(Replaced(Ofx1, "-42.50", "-42.495"), "1200.00", "1200.0049"),
         "20260105|1001|Corner Shop & Deli|-4250;20260107||Salary \xE9t\xE9|120000;", "yes yes "},
        {"trailing zeros are not rounding", Replaced(Ofx1, "-42.50", "-42.5000"), Expected, "no no "},
        {"QIF", "!Type:Bank\nD01/05/2026\nT-42.505\nN1001\nPCorner Shop & Deli\n^\n",
         "20260105|1001|Corner Shop & Deli|-4251;", "yes "},
    };
    for (const Case& c : cases) {
        ImportReading reading = ReadAny(c.text);
        EXPECT_EQ(Summary(reading), c.expected) << c.name;
        std::string rounded;
        for (const ImportedTransaction& t : reading.transactions) rounded += t.amountRounded ? "yes " : "no ";
        EXPECT_EQ(rounded, c.rounded) << c.name;
    }
}

// The decimal mark is settled from all amounts of the file together. A mark followed by two
// digits, as in -42,50, shows it; a comma before three digits, as in 1,200, does not and is taken
// as a thousands comma. If one amount shows a comma and another a point, the file is refused and
// both amounts are named, since either choice would misread one of them.
TEST(ImportReaders, OfxDecimalCommasAreReadWhenTheFileIsUnambiguous) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"decimal commas", Replaced(Replaced(Ofx1, "-42.50", "-42,50"), "1200.00", "1200,00"), Expected},
        {"decimal comma and thousands points", Replaced(Replaced(Ofx1, "-42.50", "-42,5"), "1200.00", "1.200,00"),
         Expected},
        {"one decimal comma decides for a whole number",
         Replaced(Replaced(Ofx1, "-42.50", "-42,50"), "1200.00", "1200"), Expected},
        {"decimal points with thousands commas", Replaced(Ofx1, "1200.00", "1,200.00"), Expected},
        {"a comma before three digits alone is a thousands comma", Replaced(Ofx1, "1200.00", "1,200"), Expected},
        {"both marks as decimals", Replaced(Replaced(Ofx1, "-42.50", "-42,50"), "1200.00", "1200.00"),
         "error: Line 27: the amount \"1200.00\" has a decimal point, but the amount \"-42,50\" on line 19 a "
         "decimal comma."},
    };
    for (const Case& c : cases) EXPECT_EQ(Summary(ReadAny(c.text)), c.expected) << c.name;
    // What the preview is told: the mark taken, and whether the file showed it.
    ImportReading comma = ReadAny(cases[0].text);
    // The reading comes from cases[0], so the row with plain decimal commas has to stay first in
    // the table.
    EXPECT_EQ(comma.decimalMark, ',');
    EXPECT_TRUE(comma.decimalMarkTold);
    // Neither -42 nor 1,200 shows a decimal mark. The reader falls back to the point and says that
    // the file did not tell, so 1,200 is twelve hundred, or 120000 cents.
    ImportReading neither = ReadAny(Replaced(Replaced(Ofx1, "-42.50", "-42"), "1200.00", "1,200"));
    ASSERT_TRUE(neither.ok) << neither.message;
    EXPECT_EQ(neither.decimalMark, '.');
    EXPECT_FALSE(neither.decimalMarkTold);
    EXPECT_EQ(neither.transactions[1].cents, 120000);
}

TEST(ImportReaders, Utf16AndUtf8FilesAreReadByTheirByteOrderMark) {
    const std::string qif = "!Type:Bank\r\nD01/05/2026\r\nT-42.50\r\nN1001\r\nPCorner Shop & Deli\r\n^\r\n";
    // The XML declaration is changed as well, so that it agrees with the bytes made from it below.
    const std::string ofx2 = Replaced(Ofx2, "encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
    for (bool bigEndian : {false, true}) {
        EXPECT_EQ(Summary(ReadAny(Utf16(Ofx1, bigEndian))), Expected) << bigEndian;
        EXPECT_EQ(Summary(ReadAny(Utf16(qif, bigEndian))), "20260105|1001|Corner Shop & Deli|-4250;") << bigEndian;
        EXPECT_EQ(Summary(ReadAny(
                      Utf16("Date,Description,Amount\r\n2026-01-05,Corner Shop & Deli,-42.50\r\n", bigEndian))),
                  "20260105||Corner Shop & Deli|-4250;")
            << bigEndian;
    }
    // A character beyond ASCII, and one beyond the code page, in UTF-16 LE.
    std::string wide = Utf16(Replaced(ofx2, "Salary \xC3\xA9t\xC3\xA9", "Salary #t#"), false);
    // The text was widened with # as placeholders, the only ones in it, because Utf16 cannot widen
    // UTF-8 sequences. The length 2 is needed: without it the string would end at the zero byte
    // and be # alone. Once the first placeholder has become é, the same search finds the second.
    wide.replace(wide.find(std::string("#\0", 2)), 2, std::string("\xE9\0", 2));
    // The bytes 2D 4E are U+4E2D, low byte first. Neither is zero, so a plain literal will do
    // here.
    wide.replace(wide.find(std::string("#\0", 2)), 2, "\x2D\x4E");
    // Code page 1252 has no place for U+4E2D, so a question mark is expected there, while the é
    // before it comes through.
    EXPECT_EQ(Summary(ReadAny(wide)), Replaced(Expected, "Salary \xE9t\xE9", "Salary \xE9t?"));
    // UTF-8 with its mark, although the SGML header says 1252.
    EXPECT_EQ(Summary(ReadAny("\xEF\xBB\xBF" + Replaced(Ofx1, "Salary \xE9t\xE9", "Salary \xC3\xA9t\xC3\xA9"))),
              Expected);
}

TEST(ImportReaders, ControlCharactersInMessagesAreShownVisibly) {
    // Built by count, since a literal "\0" converted to std::string would be empty.
    const std::string nul(1, '\0');
    std::string amount = Replaced(Ofx1, "-42.50", "-4" + nul + "2.50");
    EXPECT_EQ(Summary(ReadAny(amount)), "error: Line 19: the amount \"-4\\02.50\" cannot be read.");
    // The literal is split because a hex escape takes as many hex digits as follow; written in one
    // piece, \x01 would swallow the 0107 after it.
    EXPECT_EQ(Summary(ReadAny(Replaced(Ofx1, "20260107",
                                       "2026\x01"
                                       "0107"))),
              "error: Line 26: the date \"2026\\x010107\" cannot be read as a date from 1980 to 2079.");
    // A tab inside an amount is not skipped like padding: the value is refused and the tab is
    // shown as \t.
    EXPECT_EQ(Summary(ReadAny("!Type:Bank\nD01/05/2026\nT1\t2\n^\n")),
              "error: Line 3: the amount \"1\\t2\" cannot be read.");
}

TEST(ImportReaders, SectionsOfOtherAccountsLeftOutAreNamed) {
    // Checking appears twice, with Visa and Cash between, so the test also shows that a later
    // section of the first account is still found.
    const std::string qif =
        "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD01/05/2026\nT-1\n^\n"
        "!Account\nNVisa\nTCCard\n^\n!Type:CCard\nD01/09/2026\nT-5\n^\nD01/10/2026\nT-6\n^\n"
        "!Account\nNCash\nTCash\n^\n!Type:Cash\nD01/09/2026\nT-5\n^\n"
        "!Account\nNChecking\nTBank\n^\n!Type:Bank\nD01/11/2026\nT-1\n^\n";
    ImportReading reading = ReadQif(qif, 0);
    // One transaction from each of the two Checking sections; the one of January 11 is not left
    // out although other accounts come before it.
    EXPECT_EQ(reading.transactions.size(), 2u);
    // The note gives the count for each account left out, with the singular for one transaction,
    // and does not list the second Checking section.
    EXPECT_EQ(LeftOutSectionsNote(reading),
              "The file holds transactions of more than one account. Only those of the first (Bank Checking) are "
              "offered here; 2 transactions of CCard Visa and 1 transaction of Cash Cash are left out.");
    // With a single account there is nothing to tell, and the note is empty.
    EXPECT_EQ(LeftOutSectionsNote(ReadOfx(Ofx1)), "");
}

// A QIF's dates are read one way round for the whole file, decided from all
// of them; the account's format where the file cannot tell.
TEST(ImportReaders, QifDayAndMonthAreDecidedOnceForTheFile) {
    struct Case {
        const char* name;
        const char* dates[2];
        // In the cases the file can decide, this is set to the opposite order, which proves that
        // the dates in the file win over the account's format.
        int accountFormat;
        const char* keys;
        int decided;
        // False when the order came from the account, which separates a guess from a finding even
        // where decided has the same value.
        bool told;
    } cases[] = {
        {"day first, told by 24/03", {"24/03/2022", "08/04/2022"}, 0, "20220324 20220408 ", 1, true},
        {"month first, told by 03/24", {"03/24/2022", "04/08/2022"}, 1, "20220324 20220408 ", 0, true},
        {"either way: the account's", {"05/03/2022", "08/04/2022"}, 1, "20220305 20220408 ", 1, false},
        {"either way: the account's, month first",
         {"05/03/2022", "08/04/2022"},
         0,
         "20220503 20220804 ",
         0,
         false},
        {"two-digit years with the apostrophe", {"24/ 3'22", "8/ 4'22"}, 0, "20220324 20220408 ", 1, true},
    };
    for (const Case& c : cases) {
        std::string qif = "!Type:Bank\r\n";
        // Amount and payee are the same in each record, so the date is the only thing that varies
        // between cases.
        for (const char* d : c.dates) qif += std::string("D") + d + "\r\nT-1.00\r\nPShop\r\n^\r\n";
        ImportReading reading = ReadQif(qif, c.accountFormat);
        ASSERT_TRUE(reading.ok) << c.name << ": " << reading.message;
        std::string keys;
        for (const ImportedTransaction& t : reading.transactions) keys += t.dateKey + " ";
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(reading.dateFormat, c.decided) << c.name;
        EXPECT_EQ(reading.dateOrderTold, c.told) << c.name;
    }
    // Dates that no one order reads: the account's order reads the later one,
    // and the line of the other is named.
    ImportReading reading = ReadQif("!Type:Bank\r\nD24/03/2022\r\nT-1\r\n^\r\nD03/24/2022\r\nT-1\r\n^\r\n", 0);
    EXPECT_FALSE(reading.ok);
    // Position 0 means the message has to start with this text; the wording after it is left open.
    EXPECT_EQ(reading.message.find("Line 2: the date \"24/03/2022\" does not fit the order"), 0u)
        << reading.message;
}
