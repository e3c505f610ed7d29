// What the preview says before an import: how the file was read, what
// reading changed, and warnings about the account.
#include <gtest/gtest.h>

#include "../core/register_test_support.h"
#include "interchange/import_preview_notes.h"
#include "interchange/qif_reader.h"

namespace {
// Builds the facts a preview knows before an import and compares the notes made from them, joined
// here to one text with a line per note. Each test fills in only the facts its notes need: the
// statement and the earlier one, the candidates and the opening date, or the reading. The facts
// point at the test's own objects, so a test can change such an object and ask again without
// setting the facts anew.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

TEST(ImportPreviewNotes, AnotherAccountOrCurrencyThanEarlierImportsIsAWarning) {
    ImportStatement now;
    now.accountId = "9876";
    now.accountType = "CREDITCARD";
    now.currency = "EUR";
    LastImportedStatement earlier;
    earlier.known = true;
    earlier.accountId = "1234";
    earlier.accountType = "CHECKING";
    earlier.currency = "USD";
    ImportPreviewFacts facts;
    facts.statement = &now;
    // The earlier statement is held by value, unlike the current one, so changing the local
    // variable after this line would have no effect on the notes.
    facts.earlier = earlier;
    const std::string both = Joined(ImportPreviewNotes(facts));
    EXPECT_TRUE(Has(both,
                    "Warning: this statement is for account 9876 (CREDITCARD), but earlier imports into "
                    "this account came from account 1234 (CHECKING).\n"))
        << both;
    EXPECT_TRUE(
        Has(both, "Warning: this statement is in EUR, but earlier imports into this account were in USD."));
    // The same account, a file without a currency, or no earlier import: nothing to say.
    now.accountId = "1234";
    now.currency.clear();
    // The type is still CREDITCARD against CHECKING, so the account id alone decides whether the
    // warning appears.
    EXPECT_EQ(Joined(ImportPreviewNotes(facts)), "");
    now.accountId = "9876";
    facts.earlier = LastImportedStatement();
    EXPECT_EQ(Joined(ImportPreviewNotes(facts)), "");
}

TEST(ImportPreviewNotes, NewTransactionsBeforeTheOpeningBalanceAreAWarning) {
    g_Date.SetFormat(0);
    Register reg;
    FillRecord(reg.AppendBlank()->record, "01/10/26", "", "OPENING BALANCE", 0, 100, true);
    // Dated before the opening balance, so the check below shows that the opening date comes from
    // the opening row and not from the earliest one.
    FillRecord(reg.AppendBlank()->record, "01/05/26", "", "Typed", 42.5);
    EXPECT_EQ(OpeningBalanceDateKey(reg.head), "20260110");
    std::vector<ImportedTransaction> incoming(3);
    incoming[0].dateKey = "20260105", incoming[0].cents = -4250;  // the typed one
    // The only one of the three that counts: the first is already in the register as the typed
    // 42.50, and the third falls on the opening day itself, which is not before it.
    incoming[1].dateKey = "20260109", incoming[1].cents = -100;
    incoming[2].dateKey = "20260110", incoming[2].cents = -200;
    const std::vector<ImportCandidate> candidates = PlanImport(reg.head, incoming);
    ImportPreviewFacts facts;
    facts.candidates = &candidates;
    facts.openingDateKey = OpeningBalanceDateKey(reg.head);
    facts.openingDateShown = "01/10/26";
    EXPECT_EQ(Joined(ImportPreviewNotes(facts)),
              "Warning: 1 new transaction is dated before the account's opening balance (01/10/26), which may "
              "already count it.\n");
    Register none;
    // Without an opening balance the key is empty.
    EXPECT_EQ(OpeningBalanceDateKey(none.head), "");
}

TEST(ImportPreviewNotes, TheOrderMarkRoundingAndCutsTheReadingChose) {
    // Both dates, 08/04 and 09/04, can be read either way round, so the account's format 1
    // decides. -1.005 has a third decimal that is not zero, and 0000123456 still has six digits
    // without its leading zeros, two more than fit.
    ImportReading reading =
        ReadQif("!Type:Bank\r\nD08/04/2022\r\nT-1.005\r\nN0000123456\r\n^\r\nD09/04/2022\r\nT-1\r\n^\r\n", 1);
    ASSERT_TRUE(reading.ok) << reading.message;
    Register reg;
    const std::vector<ImportCandidate> candidates = PlanImport(reg.head, reading.transactions);
    ImportPreviewFacts facts;
    facts.reading = &reading;
    facts.candidates = &candidates;
    EXPECT_EQ(Joined(ImportPreviewNotes(facts)),
              "Dates are read as day, month, year (the file's dates fit more than one order: the account's date "
              "format is taken).\n"
              "1 amount has more than two decimals and is rounded to cents.\n"
              "1 check number is longer than 4 characters and is cut.\n");
    // Set by hand to reach the other wordings without a file for each; the notes are made afresh
    // from the changed reading on each call.
    reading.dateFormat = 1, reading.dateOrderTold = true;
    reading.decimalMark = ',', reading.decimalMarkTold = true;
    const std::string told = Joined(ImportPreviewNotes(facts));
    EXPECT_TRUE(Has(told, "Dates are read as day, month, year (as the file's dates show).\n")) << told;
    EXPECT_TRUE(Has(told, "Amounts are read with a decimal comma (as the file's amounts show).\n")) << told;
    reading.decimalMark = '.', reading.decimalMarkTold = false;
    EXPECT_TRUE(Has(Joined(ImportPreviewNotes(facts)),
                    "Amounts are read with a decimal point (the file's amounts read either way).\n"));
}
