/*
 * Builds account files in memory and checks how they load: a 128-byte header followed by 128-byte
 * records. The byte builders make an image, Decode passes it to DecodeAccountImage, and
 * RegisterRecords turns the resulting list back into bytes, so order and content can be compared
 * with what went in. Records that cannot be shown are expected in the register's setAside list
 * while their neighbours still load. The remaining tests call the rules for dates, amounts, file
 * sizes and text endings directly, without an image.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/money.h"
#include "storage/account_image.h"

namespace {

// The zero fill ends the name, which starts at offset 2. Nothing here checks its length, so a name
// must fit the space behind the marker.
std::string HeaderBytes(unsigned char marker, const char* name) {
    std::string h(128, '\0');
    h[0] = static_cast<char>(marker);
    std::memcpy(&h[2], name, std::strlen(name));
    return h;
}
// A valid record dated 5 January 2024, with the key at offset 2, the year at 11 and the day of the
// year at 13 all agreeing. The tag at 22 is the first character of the description and tells
// records apart. Offsets 11 and 13 are odd, so the numbers are copied with memcpy rather than
// written through a uint16_t pointer.
std::string RecordBytes(char tag) {
    std::string r(128, '\0');
    std::memcpy(&r[2], "20240105", 8);
    uint16_t year = 2024, day = 5;
    std::memcpy(&r[11], &year, 2);
    std::memcpy(&r[13], &day, 2);
    r[22] = tag;
    return r;
}
// The size is passed along with the pointer, so zero bytes inside the image do not shorten it.
AccountImageVerdict Decode(const std::string& image, ACCOUNTDATA& header, Register& reg) {
    return DecodeAccountImage(reinterpret_cast<const unsigned char*>(image.data()), image.size(), header, reg);
}

// Joins the raw 128 bytes of each node from head onwards. Comparing the result with a part of the
// image checks the order and every stored byte at once.
std::string RegisterRecords(const Register& reg) {
    std::string bytes;
    for (const TransNode* n = reg.head; n; n = n->next)
        bytes.append(reinterpret_cast<const char*>(&n->record), sizeof n->record);
    return bytes;
}

TEST(AccountImage, VerdictAndRecordCount) {
    struct Case {
        const char* name;
        std::string image;
        AccountImageVerdict verdict;
        size_t records;
    };
    std::string header = HeaderBytes(0xFE, "Checking");
    // Offset 112 holds the payment. This record is valid but for its sign, so it is set aside and
    // only the one before it is counted.
    std::string negative = RecordBytes('n');
    double minusFive = -5.0;
    std::memcpy(&negative[112], &minusFive, 8);
    // Only whole records count: 3 * 128 + 50 bytes behind the header give 3. A header alone still
    // gives one row, so a loaded register is not empty, while a refused image leaves the count at
    // 0.
    const Case cases[] = {
        {"header only: one blank row", header, AccountImageVerdict::Loaded, 1},
        {"three records and 50 trailing bytes",
         header + RecordBytes('a') + RecordBytes('b') + RecordBytes('c') + std::string(50, 'z'),
         AccountImageVerdict::Loaded, 3},
        {"one record", header + RecordBytes('a'), AccountImageVerdict::Loaded, 1},
        {"side-file marker", HeaderBytes(0x08, "x") + RecordBytes('a'), AccountImageVerdict::NotAccount, 0},
        {"empty", "", AccountImageVerdict::NotAccount, 0},
        {"127 bytes", header.substr(0, 127), AccountImageVerdict::NotAccount, 0},
        {"zero marker", HeaderBytes(0x00, "x"), AccountImageVerdict::NotAccount, 0},
        {"a negative payment, set aside", header + RecordBytes('a') + negative, AccountImageVerdict::Loaded, 1},
    };
    for (const Case& c : cases) {
        ACCOUNTDATA decoded;
        Register reg;
        EXPECT_EQ(Decode(c.image, decoded, reg), c.verdict) << c.name;
        EXPECT_EQ(reg.Count(), c.records) << c.name;
        // Every image expected to load here starts with the "Checking" header; the refused ones
        // have no name to compare.
        if (c.verdict == AccountImageVerdict::Loaded) {
            EXPECT_STREQ(decoded.accountName, "Checking") << c.name;
        }
    }
}

TEST(AccountImage, RecordsKeepTheirBytesAndOnlyMisplacedOnesMove) {
    // 'b' stands before 'a' on purpose: sorting by description would swap them.
    std::string image = HeaderBytes(0xFE, "A") + RecordBytes('b') + RecordBytes('a');
    ACCOUNTDATA decoded;
    Register reg;
    ASSERT_EQ(Decode(image, decoded, reg), AccountImageVerdict::Loaded);
    // Same day, no number: file order is kept.
    EXPECT_EQ(RegisterRecords(reg), image.substr(128));

    std::string later = RecordBytes('L');
    std::memcpy(&later[2], "20240106", 8);
    // Only the low byte of the day of the year is set; its high byte is already zero. This keeps
    // the number in step with the key 20240106.
    later[13] = 6;
    std::string blank(128, '\0');
    Register jumbled;
    ASSERT_EQ(Decode(HeaderBytes(0xFE, "A") + later + blank + RecordBytes('x'), decoded, jumbled),
              AccountImageVerdict::Loaded);
    // The blank record is second before and after. Only the two dated records change places, the
    // 5th going ahead of the 6th.
    EXPECT_EQ(RegisterRecords(jumbled), RecordBytes('x') + blank + later);
}

// AmountCounted works on the loaded record and gives the value to reckon with. The double nearest
// 2.675 lies slightly below it, yet 2.68 is expected, so the rounding must follow the decimal
// digits and not the binary value. A product such as 12.34 * 12, off by floating-point error only,
// must come back exactly as stored.
TEST(AccountImage, AmountsBetweenCentsCountAsTheCentsShown) {
    struct Case {
        double stored;
        double held;
    };
    const Case cases[] = {
        {0.005, 0.01},  // just above half a cent
        {0.004, 0.0},   // shown as no amount at all
        {2.675, 2.68},  // its digits are 2.675
        {100.0049, 100.0},
        {9999999.986, 9999999.99},
        {12.34 * 12, 12.34 * 12},  // a hair off 148.08: the bytes stay
        {40.1, 40.1},
    };
    for (const Case& c : cases) {
        std::string record = RecordBytes('p');
        // The same value goes into the payment at 112 and the deposit at 120, so one load covers
        // both fields.
        std::memcpy(&record[112], &c.stored, 8);
        std::memcpy(&record[120], &c.stored, 8);
        ACCOUNTDATA decoded;
        Register reg;
        ASSERT_EQ(Decode(HeaderBytes(0xFE, "A") + record, decoded, reg), AccountImageVerdict::Loaded) << c.stored;
        EXPECT_EQ(AmountCounted(reg.head->record.payment), c.held) << c.stored;
        EXPECT_EQ(AmountCounted(reg.head->record.deposit), c.held) << c.stored;
    }
}

// Records the grid cannot show (a date before 1980 or no real day, no date
// but a text or an amount, an amount no build writes) never refuse the
// account: the others open.
TEST(AccountImage, UnusualRecordsDoNotRefuseTheAccount) {
    // Clears all nine bytes of the key first, so that an empty key leaves nothing of the default
    // date. The tag stays, which makes an undated record one with a description.
    auto withDate = [](const char* key, uint16_t year, uint16_t day) {
        std::string r = RecordBytes('u');
        std::memset(&r[2], 0, 9);
        std::memcpy(&r[2], key, std::strlen(key));
        std::memcpy(&r[11], &year, 2);
        std::memcpy(&r[13], &day, 2);
        return r;
    };
    // The date stays valid, leaving the payment as the only reason to set the record aside.
    auto withPayment = [](double payment) {
        std::string r = RecordBytes('u');
        std::memcpy(&r[112], &payment, 8);
        return r;
    };
    // With the tag cleared, the deposit of 5.0 is all this undated record holds. It shows that an
    // amount alone keeps a record from counting as blank.
    std::string undatedAmount = withDate("", 0, 0);
    undatedAmount[22] = '\0';
    double five = 5.0;
    std::memcpy(&undatedAmount[120], &five, 8);
    const SetAsideReason date = SetAsideReason::Date, amount = SetAsideReason::Amount;
    const struct {
        const char* name;
        std::string record;
        SetAsideReason reason;
    } cases[] = {
        {"dated 1979", withDate("19791231", 1979, 365), date},
        {"no date, a description", withDate("", 0, 0), date},
        {"no date, an amount", undatedAmount, date},
        {"month 13", withDate("20241301", 2024, 1), date},
        {"not digits", withDate("2024ab05", 2024, 5), date},
        {"a negative payment", withPayment(-5.0), amount},
        {"a payment that is no number", withPayment(std::numeric_limits<double>::quiet_NaN()), amount},
        {"a payment beyond the display range", withPayment(1e12), amount},
    };
    for (const auto& c : cases) {
        ACCOUNTDATA decoded;
        Register reg;
        // The odd record lies between two good ones, so the test also shows that loading carries
        // on behind it and keeps their order.
        std::string image = HeaderBytes(0xFE, "A") + RecordBytes('a') + c.record + RecordBytes('b');
        ASSERT_EQ(Decode(image, decoded, reg), AccountImageVerdict::Loaded) << c.name;
        EXPECT_EQ(RegisterRecords(reg), RecordBytes('a') + RecordBytes('b')) << c.name;
        // An ASSERT, because the lines below read setAside[0].
        ASSERT_EQ(reg.setAside.size(), 1u) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&reg.setAside[0]), 128), c.record) << c.name;
        EXPECT_EQ(WhyNotShown(reg.setAside[0]), c.reason) << c.name;
    }
    // A record whose text has no zero byte would be cut to be shown.
    std::string unended = RecordBytes('a');
    // The description runs from 22 to the payment at 112, so 90 bytes fill it without a terminator
    // and leave the amounts at zero.
    std::memset(&unended[22], 'x', 90);
    ACCOUNTDATA decoded;
    Register reg;
    ASSERT_EQ(Decode(HeaderBytes(0xFE, "A") + unended, decoded, reg), AccountImageVerdict::Loaded);
    ASSERT_EQ(reg.setAside.size(), 1u);
    EXPECT_EQ(WhyNotShown(reg.setAside[0]), SetAsideReason::Text);
    EXPECT_EQ(reg.Count(), 1u);  // the blank row of an account with nothing to show
    EXPECT_EQ(reg.head->record.dateKey[0], '\0');
}

// Loading never rounds: an untouched record is saved with the bytes it was read with.
TEST(AccountImage, StoredAmountsKeepTheirBytes) {
    // Some of these values are counted as rounded cents by AmountCounted. The whole record is
    // compared here, so writing a rounded value back into it while loading would fail.
    for (double stored : {0.005, 0.004, 2.675, 10.125, 100.0049, 9999999.986, 12.34 * 12}) {
        std::string record = RecordBytes('p');
        std::memcpy(&record[112], &stored, 8);
        std::memcpy(&record[120], &stored, 8);
        ACCOUNTDATA decoded;
        Register reg;
        ASSERT_EQ(Decode(HeaderBytes(0xFE, "A") + record, decoded, reg), AccountImageVerdict::Loaded) << stored;
        EXPECT_EQ(RegisterRecords(reg), record) << stored;
    }
}

// A date needs eight digits naming a real day from 1980 to 9999. 29 February is day 31 + 29 = 60;
// it exists in 2000, which 400 divides, but not in 2100. An empty key passes only when the rest of
// the record is empty too: a year or a description beside it fails.
TEST(AccountImage, StorableDates) {
    struct Case {
        const char* key;
        uint16_t year, dayOfYear;
        bool storable;
    };
    const Case cases[] = {
        {"20240105", 2024, 5, true},
        {"19800101", 1980, 1, true},
        {"99991231", 9999, 365, true},
        {"20240229", 2024, 60, true},
        {"20000229", 2000, 60, true},
        {"21000229", 2100, 60, false},
        {"19791231", 1979, 365, false},
        {"20241301", 2024, 1, false},
        {"20240230", 2024, 61, false},
        {"2024010x", 2024, 1, false},
        {"99999999", 9999, 1, false},
        {"2024010", 2024, 1, false},
        {"", 0, 0, true},
        {"", 2024, 5, false},
    };
    for (const Case& c : cases) {
        TransRecord record{};
        // Copies no terminator. The record starts zeroed, so the seven-digit key ends in a zero
        // where its eighth digit belongs.
        std::memcpy(record.dateKey, c.key, std::strlen(c.key));
        record.year = c.year;
        record.dayOfYear = c.dayOfYear;
        EXPECT_EQ(HasStorableDate(record), c.storable) << c.key << " " << c.year << " " << c.dayOfYear;
    }
    TransRecord undated{};
    std::strcpy(undated.description, "no date");
    EXPECT_FALSE(HasStorableDate(undated));
}

// 127 bytes beyond the largest allowed count are no further record and still pass. Cut to 32 bits,
// the last size would be 512 bytes and look like a small account.
TEST(AccountImage, TooLargeCountsWith64Bits) {
    EXPECT_FALSE(AccountFileTooLarge(128 + 128 * MaxAccountRecords + 127));
    EXPECT_TRUE(AccountFileTooLarge(128 + 128 * (MaxAccountRecords + 1)));
    EXPECT_TRUE(AccountFileTooLarge((1ULL << 32) + 128 * 4));
}

// The count is (size - 128) / 128 rounded down: 255 gives 0 and 256 gives 1. Sizes below 128 must
// give 0 and not wrap round in the unsigned subtraction.
TEST(AccountImage, CountFollowsFromTheSize) {
    EXPECT_EQ(AccountRecordCount(0), 0u);
    EXPECT_EQ(AccountRecordCount(127), 0u);
    EXPECT_EQ(AccountRecordCount(128), 0u);
    EXPECT_EQ(AccountRecordCount(255), 0u);
    EXPECT_EQ(AccountRecordCount(256), 1u);
    EXPECT_EQ(AccountRecordCount(128 + 500 * 128), 500u);
}

// A size is torn when it is at least 128 and not a multiple of 128: 128 + 3 * 128 - 1 = 511 leaves
// 127 bytes over.
TEST(AccountImage, BytesAfterTheWholeRecordsAreATornLastRecord) {
    struct Case {
        uint64_t size;
        bool torn;
    };
    // Below 128 bytes there is no header: not an account at all.
    const Case cases[] = {{0, false},
                          {127, false},
                          {128, false},
                          {129, true},
                          {255, true},
                          {256, false},
                          {128 + 3 * 128 + 50, true},
                          {128 + 3 * 128 - 1, true},
                          {(1ULL << 32) + 128, false},
                          {(1ULL << 32) + 129, true}};
    for (const Case& c : cases) EXPECT_EQ(HasTornLastRecord(c.size), c.torn) << c.size;
}

// Filling the whole struct leaves no zero byte anywhere, so strlen would run past each field.
// Ending them costs the last character: the first zero falls at index 8 of dateKey and 89 of
// description.
TEST(AccountImage, UnterminatedTextFieldsAreEnded) {
    TransRecord r;
    std::memset(&r, 'x', sizeof r);
    TerminateTextFields(r);
    EXPECT_EQ(std::strlen(r.dateKey), 8u);
    EXPECT_EQ(std::strlen(r.number), 4u);
    EXPECT_EQ(std::strlen(r.description), 89u);
    ACCOUNTDATA h;
    std::memset(&h, 'y', sizeof h);
    TerminateTextFields(h);
    EXPECT_EQ(std::strlen(h.accountName), 88u);
    EXPECT_EQ(std::strlen(h.statementDateKey), 8u);
}

}  // namespace

// Both amounts must be finite and from 0 to 9999999.99, and one bad amount is enough to fail the
// record. NaN has its own case because every ordered comparison with it is false, so a test for
// "too small or too large" alone would let it through.
TEST(AccountImage, StorableAmounts) {
    struct Case {
        double payment, deposit;
        bool storable;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{0.0, 0.0, true},    {999999.99, 0.0, true}, {9999999.99, 0.0, true},
                          {0.0, 1234.5, true}, {nan, 0.0, false},      {0.0, inf, false},
                          {-5.0, 0.0, false},  {0.0, -0.01, false},    {10000000.0, 0.0, false}};
    for (const Case& c : cases) {
        TransRecord record{};
        record.payment = c.payment;
        record.deposit = c.deposit;
        EXPECT_EQ(HasStorableAmounts(record), c.storable) << c.payment << " " << c.deposit;
    }
}
