// The next file from the same bank opens with the choices made for the last
// one; a file of several accounts offers each once.
#include <gtest/gtest.h>

#include "interchange/csv_import_setup.h"
#include "interchange/ofx_reader.h"

TEST(CsvImportSetup, TheNextFileWithTheSameHeadingsOpensWithTheChoicesMade) {
    // Both dates can be read either way round, so the file does not settle the order and the
    // user's choice is what has to be remembered.
    const std::string first = "Date,Details,Amount\r\n05/03/2022,Shop,12.50\r\n08/04/2022,Fuel,40.00\r\n";
    CsvFile file = OpenCsvText(first);
    ASSERT_TRUE(file.ok);
    ImportMemory memory;
    CsvSetup setup = CsvSetupFor(file, memory, 0);
    EXPECT_FALSE(setup.remembered);
    // -1 means that no order has been chosen and the file is to decide.
    EXPECT_EQ(setup.choices.dateOrder, -1);
    // The user says: day first, and positive amounts are payments (a card's export).
    setup.choices.dateOrder = 1;
    setup.choices.paymentsPositive = true;
    RememberChoices(memory, ChoicesOf(setup));

    // The headings differ from the first file's in case and in spaces around a name, and must
    // still count as the same.
    CsvFile next = OpenCsvText("DATE, details ,Amount\r\n01/02/2022,Cafe,3.00\r\n");
    // The 2 is the account's date format. It is passed in anew for each file, so it must win over
    // the 0 the choices were saved with.
    CsvSetup again = CsvSetupFor(next, memory, 2);
    EXPECT_TRUE(again.remembered);
    EXPECT_EQ(again.choices.dateOrder, 1);
    EXPECT_TRUE(again.choices.paymentsPositive);
    EXPECT_EQ(again.choices.dateFormat, 2);  // the account's, not the remembered one
    ImportReading reading = ReadCsvRows(next.rows, again.layout, again.choices);
    ASSERT_TRUE(reading.ok) << reading.message;
    // Day first, as remembered: 01/02/2022 is 1 February.
    EXPECT_EQ(reading.transactions[0].dateKey, "20220201");
    EXPECT_EQ(reading.transactions[0].cents, -300);
    // Another bank's headings: decided from the file.
    EXPECT_FALSE(CsvSetupFor(OpenCsvText("Date,Payee,Amount\r\n01/02/2022,Cafe,3.00\r\n"), memory, 0).remembered);
}

TEST(CsvImportSetup, RememberedColumnsAreTakenOnlyWhereTheyFit) {
    CsvFile file = OpenCsvText("a,b,c,d\r\n2022-01-05,x,Shop,1.00\r\n2022-01-06,y,Fuel,2.00\r\n");
    ImportMemory memory;
    CsvSetup setup = CsvSetupFor(file, memory, 0);
    // Starts from an empty layout, so the columns checked below can come only from the choices
    // remembered, not from a guess made on the file.
    setup.layout = CsvLayout();
    setup.layout.date = 0, setup.layout.description = 2, setup.layout.amount = 3, setup.layout.headingRow = 0;
    RememberChoices(memory, ChoicesOf(setup));
    CsvSetup again = CsvSetupFor(file, memory, 0);
    EXPECT_EQ(again.layout.description, 2);
    EXPECT_TRUE(IsUsableLayout(again.layout));
    // The same headings over fewer columns: the remembered amount column is not there.
    CsvFile narrow = OpenCsvText("a,b,c,d\r\n2022-01-05,x,1.00\r\n");
    // The row has columns 0 to 2, so the remembered amount column 3 does not fit, and the layout
    // found from the file itself stands.
    EXPECT_EQ(CsvSetupFor(narrow, memory, 0).layout.amount, narrow.layout.amount);
}

TEST(StatementPick, EachAccountIsOfferedOnceWithItsSections) {
    // Three statement sections for two accounts: checking 111 comes twice, with a transaction in
    // each, and the card once with two.
    const std::string ofx =
        "OFXHEADER:100\r\n\r\n<OFX><BANKMSGSRSV1>"
        "<STMTTRNRS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>111<ACCTTYPE>CHECKING</BANKACCTFROM>"
        "<BANKTRANLIST><STMTTRN><DTPOSTED>20260105<TRNAMT>-1.00<FITID>a</STMTTRN></BANKTRANLIST></STMTRS>"
        "</STMTTRNRS><STMTTRNRS><STMTRS><BANKACCTFROM><BANKID>1<ACCTID>111<ACCTTYPE>CHECKING</BANKACCTFROM>"
        "<BANKTRANLIST><STMTTRN><DTPOSTED>20260205<TRNAMT>-2.00<FITID>b</STMTTRN></BANKTRANLIST></STMTRS>"
        "</STMTTRNRS></BANKMSGSRSV1><CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS><CCACCTFROM><ACCTID>4321"
        "</CCACCTFROM><BANKTRANLIST><STMTTRN><DTPOSTED>20260106<TRNAMT>-3.00<FITID>c</STMTTRN>"
        "<STMTTRN><DTPOSTED>20260107<TRNAMT>50.00<FITID>d</STMTTRN></BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS>"
        "</CREDITCARDMSGSRSV1></OFX>";
    ImportReading reading = ReadOfx(ofx);
    ASSERT_TRUE(reading.ok) << reading.message;
    // The picks are indexes into reading.statements, not copies. The second section of account 111
    // gets no pick of its own, so three statements give two picks.
    const std::vector<size_t> picks = PickableStatements(reading.statements);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(StatementName(reading.statements[picks[0]]), "CHECKING 111");
    EXPECT_EQ(StatementName(reading.statements[picks[1]]), "CREDITCARD 4321");
    // One from each section of the account, though the pick names a single statement.
    EXPECT_EQ(TransactionsOfAccount(reading.statements, picks[0]).size(), 2u);
    const std::vector<ImportedTransaction> card = TransactionsOfAccount(reading.statements, picks[1]);
    ASSERT_EQ(card.size(), 2u);
    EXPECT_EQ(card[0].cents, -300);  // a card charge is a payment
    // The key, unlike the picks, lists each section, so the repeated account appears twice in it.
    EXPECT_EQ(StatementsKey(reading.statements), "statement|1|CHECKING 111,CHECKING 111,CREDITCARD 4321");
}
