#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "storage/account_image.h"

namespace {

std::string HeaderBytes(unsigned char marker, const char* name) {
    std::string h(128, '\0');
    h[0] = static_cast<char>(marker);
    std::memcpy(&h[2], name, std::strlen(name));
    return h;
}
std::string RecordBytes(char tag) {
    std::string r(128, '\0');
    std::memcpy(&r[2], "20240105", 8);
    r[22] = tag;
    return r;
}
void Collect(const TransRecord& record, void* context) {
    static_cast<std::vector<TransRecord>*>(context)->push_back(record);
}

TEST(AccountImage, AcceptanceAndRecordCount) {
    struct Case {
        const char* name;
        std::string image;
        bool accepted;
        size_t records;
    };
    std::string header = HeaderBytes(0xFE, "Checking");
    const Case cases[] = {
        {"header only", header, true, 0},
        {"three records and 50 trailing bytes", header + RecordBytes('a') + RecordBytes('b') + RecordBytes('c') +
                                                     std::string(50, 'z'),
         true, 3},
        {"one record", header + RecordBytes('a'), true, 1},
        {"side-file marker", HeaderBytes(0x08, "x") + RecordBytes('a'), false, 0},
        {"empty", "", false, 0},
        {"127 bytes", header.substr(0, 127), false, 0},
        {"zero marker", HeaderBytes(0x00, "x"), false, 0},
    };
    for (const Case& c : cases) {
        ACCOUNTDATA decoded;
        std::vector<TransRecord> records;
        bool accepted = DecodeAccountImage(reinterpret_cast<const unsigned char*>(c.image.data()), c.image.size(),
                                           decoded, Collect, &records);
        EXPECT_EQ(accepted, c.accepted) << c.name;
        EXPECT_EQ(records.size(), c.records) << c.name;
        if (accepted) {
            EXPECT_STREQ(decoded.accountName, "Checking") << c.name;
        }
    }
}

TEST(AccountImage, RecordsKeepTheirBytesAndFileOrder) {
    std::string image = HeaderBytes(0xFE, "A") + RecordBytes('b') + RecordBytes('a');
    ACCOUNTDATA decoded;
    std::vector<TransRecord> records;
    ASSERT_TRUE(DecodeAccountImage(reinterpret_cast<const unsigned char*>(image.data()), image.size(), decoded,
                                   Collect, &records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::memcmp(&records[0], image.data() + 128, 128), 0);
    EXPECT_EQ(std::memcmp(&records[1], image.data() + 256, 128), 0);
}

TEST(AccountImage, CountFollowsFromTheSize) {
    EXPECT_EQ(AccountRecordCount(0), 0u);
    EXPECT_EQ(AccountRecordCount(127), 0u);
    EXPECT_EQ(AccountRecordCount(128), 0u);
    EXPECT_EQ(AccountRecordCount(255), 0u);
    EXPECT_EQ(AccountRecordCount(256), 1u);
    EXPECT_EQ(AccountRecordCount(128 + 500 * 128), 500u);
}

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

TEST(AccountImage, StorableAmounts) {
    struct Case {
        double payment, deposit;
        bool storable;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{0.0, 0.0, true},      {999999.99, 0.0, true}, {9999999.99, 0.0, true},
                          {0.0, 1234.5, true},   {nan, 0.0, false},      {0.0, inf, false},
                          {-5.0, 0.0, false},    {0.0, -0.01, false},    {10000000.0, 0.0, false}};
    for (const Case& c : cases) {
        TransRecord record{};
        record.payment = c.payment;
        record.deposit = c.deposit;
        EXPECT_EQ(HasStorableAmounts(record), c.storable) << c.payment << " " << c.deposit;
    }
}
