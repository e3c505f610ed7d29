#include <gtest/gtest.h>

#include <cstring>

#include "storage/password_verifier.h"

namespace {

std::string Hex(const uint8_t* bytes, size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

TEST(PasswordHash, PublishedPbkdf2Sha256Vector) {
    uint8_t digest[32];
    ASSERT_TRUE(Pbkdf2Sha256("password", 8, reinterpret_cast<const uint8_t*>("salt"), 4, 4096, digest, 32));
    EXPECT_EQ(Hex(digest, 32), "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

class PasswordVerifierTest : public ::testing::Test {
protected:
    void SetUp() override { SetPasswordIterationsForNewVerifiers(2000); }
    void TearDown() override { SetPasswordIterationsForNewVerifiers(DefaultPasswordIterations); }
};

TEST_F(PasswordVerifierTest, AcceptsOnlyTheExactText) {
    PasswordVerifier v;
    ASSERT_TRUE(MakePasswordVerifier("Secret 1", v));
    EXPECT_TRUE(IsPasswordVerifierSet(v));
    EXPECT_EQ(v.iterations, 2000u);
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"Secret 1", true}, {"secret 1", false}, {"Secret1", false}, {"Secret 1 ", false},
                 {"", false},        {"Secret ", false},  {"Secret 12", false}};
    for (const auto& c : cases) EXPECT_EQ(CheckPasswordVerifier(v, c.text), c.accepted) << c.text;
}

TEST_F(PasswordVerifierTest, EachVerifierHasItsOwnSaltAndNoPlainText) {
    PasswordVerifier a, b;
    ASSERT_TRUE(MakePasswordVerifier("same", a));
    ASSERT_TRUE(MakePasswordVerifier("same", b));
    EXPECT_NE(std::memcmp(a.salt, b.salt, sizeof a.salt), 0);
    EXPECT_NE(std::memcmp(a.digest, b.digest, sizeof a.digest), 0);
    std::string bytes(reinterpret_cast<const char*>(&a), sizeof a);
    EXPECT_EQ(bytes.find("same"), std::string::npos);
    uint8_t expected[32];
    ASSERT_TRUE(Pbkdf2Sha256("same", 4, a.salt, 16, 2000, expected, 32));
    EXPECT_EQ(std::memcmp(expected, a.digest, 32), 0);
}

TEST_F(PasswordVerifierTest, EmptyTextMeansNoPassword) {
    PasswordVerifier v;
    std::memset(&v, 0x77, sizeof v);
    ASSERT_TRUE(MakePasswordVerifier("", v));
    EXPECT_FALSE(IsPasswordVerifierSet(v));
    EXPECT_FALSE(CheckPasswordVerifier(v, ""));
    EXPECT_FALSE(CheckPasswordVerifier(v, "anything"));
}

TEST_F(PasswordVerifierTest, DamagedRoundCountsAreRefused) {
    PasswordVerifier v;
    ASSERT_TRUE(MakePasswordVerifier("pw", v));
    const uint32_t counts[] = {0u, MaxPasswordIterations + 1, 0xFFFFFFFFu};
    for (uint32_t n : counts) {
        PasswordVerifier damaged = v;
        damaged.iterations = n;
        EXPECT_FALSE(CheckPasswordVerifier(damaged, "pw")) << n;
    }
}

TEST(PasswordDefaults, NewVerifiersUseTheDefaultRounds) {
    PasswordVerifier v;
    ASSERT_TRUE(MakePasswordVerifier("x", v));
    EXPECT_EQ(v.iterations, DefaultPasswordIterations);
    EXPECT_TRUE(CheckPasswordVerifier(v, "x"));
}

}  // namespace
