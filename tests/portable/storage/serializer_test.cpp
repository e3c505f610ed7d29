/*
 * Pins down the serializer's byte format and the way its failures are reported. The encoding tests
 * write values to memory and compare the exact bytes, or read them back in the order they were
 * written, since the image carries no type tags. The failure tests feed short or damaged images to
 * the reader, or make a chosen write fail, and check the exception's code. Log lines are compared
 * as whole lists, so an extra, missing or reordered message fails a test too.
 */
#include <gtest/gtest.h>

#include <string>

#include "portable/storage/log_capture.h"
#include "storage/errors.h"
#include "storage/serializer.h"

namespace {

// Takes ints so that values such as 0xFD can stand in a braced list, where narrowing to char would
// not compile. Appending one character at a time keeps zero bytes, which a C string literal would
// end at.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// Runs one read on the image and gives the code of the exception it throws, or -1 when it throws
// none. An exception of another type is not caught here and fails the calling test.
template <typename F>
int DeSerializerCode(const std::string& image, F read) {
    MemoryDeSerializer in(image.data(), image.size());
    try {
        read(in);
    } catch (const ExceptionsDeSerializer& e) {
        return e.code;
    }
    return -1;
}

TEST(SerializerEncoding, ValuesAreLittleEndianWithoutGaps) {
    MemorySerializer out;
    out.PutLong(-3);
    out.PutLong(0x01020304);
    out.PutDouble(1.5);
    out.PutBool(true);
    out.PutBool(false);
    out.PutString("");
    out.PutString("ab");
    // In order: -3 is FD FF FF FF; 0x01020304 is stored low byte first; 1.5 is the IEEE double
    // 0x3FF8000000000000, so six zero bytes and then F8 3F. True and false are four-byte patterns,
    // not single bytes. The empty string is just a zero length, and "ab" is the length 2 followed
    // by its two characters.
    std::string expected =
        Bytes({0xFD, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0xB2,
               0xFA, 0xB1, 0xFA, 0xD2, 0xBA, 0xD1, 0xBA, 0,    0, 0, 0, 2, 0, 0, 0,    'a',  'b'});
    EXPECT_EQ(out.Bytes(), expected);
}

TEST(SerializerEncoding, ThreeHundredByteStringHasLengthPrefixAndNoTerminator) {
    std::string text(300, 'x');
    text[150] = '\0';  // embedded zeros are kept as they are
    MemorySerializer out;
    out.PutString(text);
    // Four length bytes plus 300 text bytes; a terminator would make it 305. The length 300 is
    // 0x012C, hence 2C 01 00 00.
    ASSERT_EQ(out.Bytes().size(), 304u);
    EXPECT_EQ(out.Bytes().substr(0, 4), Bytes({0x2C, 0x01, 0, 0}));
    EXPECT_EQ(out.Bytes().substr(4), text);
    MemoryDeSerializer in(out.Bytes().data(), out.Bytes().size());
    EXPECT_EQ(in.GetString(), text);
}

TEST(SerializerEncoding, RoundTripOfEveryType) {
    MemorySerializer out;
    // The top bit is set, so the value is negative as an int32_t: 0xEF11ABCD - 2^32 = -284054579.
    // It shows that the sign survives the trip.
    out.PutLong(static_cast<int32_t>(0xEF11ABCDu));
    out.PutDouble(-1234567.89);
    out.PutString("");
    out.PutBool(false);
    MemoryDeSerializer in(out.Bytes().data(), out.Bytes().size());
    EXPECT_EQ(in.GetLong(), -284054579);
    EXPECT_EQ(in.GetDouble(), -1234567.89);
    EXPECT_EQ(in.GetString(), "");
    EXPECT_FALSE(in.GetBool());
}

TEST(DeSerializerFailures, CodesForShortAndDamagedInput) {
    struct Case {
        const char* name;
        std::string image;
        int which;  // 0 long, 1 double, 2 string, 3 bool
        int code;
    };
    // A length prefix of 0x7FFFFFFF followed by only 16 bytes of text. Adding such a length to a
    // read position of 4 would overflow a signed 32-bit int, so the reader has to reject it
    // without that sum wrapping round.
    std::string twentyBytes = Bytes({0xFF, 0xFF, 0xFF, 0x7F}) + std::string(16, 'a');
    // Code 3 stands for input that ends before the value does, and also for a length that cannot
    // be met, negative ones included. Code 4 needs all four bytes of a bool to be present but to
    // match neither pattern: here the last byte is FB where true has FA.
    const Case cases[] = {
        {"long from 3 bytes", Bytes({1, 2, 3}), 0, 3},
        {"long from nothing", "", 0, 3},
        {"double from 7 bytes", std::string(7, '\0'), 1, 3},
        {"string length cut", Bytes({5, 0}), 2, 3},
        {"string body cut", Bytes({5, 0, 0, 0, 'a', 'b'}), 2, 3},
        {"string length 0x7FFFFFFF in 20 bytes", twentyBytes, 2, 3},
        {"negative string length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'}), 2, 3},
        {"bool of other bytes", Bytes({0xB2, 0xFA, 0xB1, 0xFB}), 3, 4},
        {"bool cut", Bytes({0xB2, 0xFA}), 3, 3},
    };
    for (const Case& c : cases) {
        int code = DeSerializerCode(c.image, [&](IDeSerializer& in) {
            if (c.which == 0) in.GetLong();
            if (c.which == 1) in.GetDouble();
            if (c.which == 2) in.GetString();
            if (c.which == 3) in.GetBool();
        });
        EXPECT_EQ(code, c.code) << c.name;
    }
}

TEST(DeSerializerFailures, LogLinesNameTheOperation) {
    {
        LogCapture log;
        std::string image = Bytes({0x11, 0x22, 0x33, 0x44});
        DeSerializerCode(image, [](IDeSerializer& in) { in.GetBool(); });
        // The four bytes are read as one little-endian number, so 11 22 33 44 appears in the log
        // as 44332211.
        std::vector<std::string> expected = {"DeSerializer::GetBool boolean 44332211",
                                             "DeSerializer::GetBool: Bool data corrupted."};
        EXPECT_EQ(log.Messages(), expected);
    }
    {
        LogCapture log;
        std::string image = Bytes({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0});
        DeSerializerCode(image, [](IDeSerializer& in) { in.GetString(); });
        // The length itself reads well and only the text is missing, so a single line is logged,
        // unlike the cut length in the next block.
        std::vector<std::string> expected = {"DeSerializer::GetString: bytesRead not correct"};
        EXPECT_EQ(log.Messages(), expected);
    }
    {
        LogCapture log;
        std::string image = Bytes({1, 0});
        DeSerializerCode(image, [](IDeSerializer& in) { in.GetString(); });
        // GetString reads its length through GetLong, so a cut length is logged at both levels,
        // the inner one first, followed by the two lines of the exception's own report.
        std::vector<std::string> expected = {
            "DeSerializer::GetLong: bytesRead not correct", "DeSerializer::GetString: GetLong threw exception.",
            "DeSerializerExceptions Error: ", "DeSerializer: Number of bytes read is not correct."};
        EXPECT_EQ(log.Messages(), expected);
    }
}

TEST(SerializerFailures, WriteFailureIsCodeOneShortWriteCodeTwo) {
    struct Case {
        // Counts from 1. PutString makes two writes, so 1 hits the length and 2 hits the text.
        int failAt;
        bool shortWrite;
        int code;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {1,
         false,
         1,
         {"Serializer::PutString Writing length caused Exception",
          "ExceptionsSerializer Error: ", "Serializer: WriteFile was not successful."}},
        {1,
         true,
         2,
         {"Serializer::PutString Writing length caused Exception",
          "ExceptionsSerializer Error: ", "Serializer: Number of bytes written not correct."}},
        {2, false, 1, {}},  // the text bytes themselves: no extra line
        {2, true, 2, {}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        MemorySerializer out;
        out.FailWriteNumber(c.failAt, c.shortWrite);
        // Stays -1 if PutString does not throw, which matches no expected code.
        int code = -1;
        try {
            out.PutString("abcdef");
        } catch (const ExceptionsSerializer& e) {
            code = e.code;
        }
        EXPECT_EQ(code, c.code) << c.failAt << c.shortWrite;
        EXPECT_EQ(log.Messages(), c.log) << c.failAt << c.shortWrite;
    }
}

TEST(SerializerFailures, BoolWriteFailureIsLoggedAndRethrown) {
    LogCapture log;
    MemorySerializer out;
    out.FailWriteNumber(1);
    EXPECT_THROW(out.PutBool(true), ExceptionsSerializer);
    std::vector<std::string> expected = {"Serializer::PutBool Exception", "ExceptionsSerializer Error: ",
                                         "Serializer: WriteFile was not successful."};
    EXPECT_EQ(log.Messages(), expected);
}

}  // namespace
