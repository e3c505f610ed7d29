/*
 * Checks password verifiers from the hash upwards: first the PBKDF2-SHA256 routine against a known
 * result, then the salt, digest and round count a new verifier gets, and which texts and counts a
 * check accepts. The round count for new verifiers is a setting shared by the whole process, so
 * the fixture lowers it to 2000 around its tests and then restores the default. The tests outside
 * the fixture run with the default rounds.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "storage/password_verifier.h"

namespace {

// The high half of a byte comes first, so 0xC5 gives "c5", in lower case like the expected text.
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
    // The setting outlives a test; left at 2000 it would make NewVerifiersUseTheDefaultRounds
    // fail.
    void TearDown() override { SetPasswordIterationsForNewVerifiers(DefaultPasswordIterations); }
};

TEST_F(PasswordVerifierTest, AcceptsOnlyTheExactText) {
    PasswordVerifier v;
    ASSERT_TRUE(MakePasswordVerifier("Secret 1", v));
    EXPECT_TRUE(IsPasswordVerifierSet(v));
    EXPECT_EQ(v.iterations, 2000u);
    // "Secret " is the right text less one character and "Secret 12" the right text plus one, so a
    // check that compared only a common prefix would fail here.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"Secret 1", true}, {"secret 1", false}, {"Secret1", false},  {"Secret 1 ", false},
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
    // Recomputed from the stored salt: the digest is plain PBKDF2 output over the four characters,
    // without the terminating zero.
    ASSERT_TRUE(Pbkdf2Sha256("same", 4, a.salt, 16, 2000, expected, 32));
    EXPECT_EQ(std::memcmp(expected, a.digest, 32), 0);
}

TEST_F(PasswordVerifierTest, EmptyTextMeansNoPassword) {
    PasswordVerifier v;
    // Starts from junk, so the "not set" result must come from the make and not from a block that
    // was already zero.
    std::memset(&v, 0x77, sizeof v);
    ASSERT_TRUE(MakePasswordVerifier("", v));
    EXPECT_FALSE(IsPasswordVerifierSet(v));
    EXPECT_FALSE(CheckPasswordVerifier(v, ""));
    EXPECT_FALSE(CheckPasswordVerifier(v, "anything"));
}

// Only counts near the one this build writes are computed: a crafted count
// neither opens the door (1 round) nor freezes the window (millions).
TEST_F(PasswordVerifierTest, OnlyRoundCountsNearTheWrittenOneAreAccepted) {
    PasswordVerifier v;
    ASSERT_TRUE(MakePasswordVerifier("pw", v));
    // With 2000 as the written count, the tested borders are its half and its double: 1000 and
    // 4000 pass, 999 and 4001 do not.
    const struct {
        uint32_t count;
        bool accepted;
    } cases[] = {{0u, false},   {1u, false},    {999u, false},      {1000u, true},        {2000u, true},
                 {4000u, true}, {4001u, false}, {10000000u, false}, {0x80000000u, false}, {0xFFFFFFFFu, false}};
    for (const auto& c : cases) {
        PasswordVerifier crafted = v;
        crafted.iterations = c.count;
        // The digest is the right one for that count, so only the count decides.
        if (c.count > 0 && c.count <= 4001) {
            // Counts above 4001 keep the digest of 2000 rounds, since computing millions of rounds
            // would take long.
            ASSERT_TRUE(Pbkdf2Sha256("pw", 2, crafted.salt, sizeof crafted.salt, c.count, crafted.digest,
                                     sizeof crafted.digest));
        }
        EXPECT_EQ(CheckPasswordVerifier(crafted, "pw"), c.accepted) << c.count;
        EXPECT_EQ(IsAcceptedPasswordIterations(c.count), c.accepted) << c.count;
    }
}

TEST_F(PasswordVerifierTest, NoVerifierIsMadeThatCouldNotBeChecked) {
    SetPasswordIterationsForNewVerifiers(0);
    PasswordVerifier v = {};
    // A mark that a make would overwrite if it touched the block before failing.
    v.iterations = 7;
    EXPECT_FALSE(MakePasswordVerifier("pw", v));
    EXPECT_EQ(v.iterations, 7u) << "a failed make leaves the block as it was";
}

TEST(PasswordDefaults, CraftedCountsAroundTheDefaultAreRefused) {
    for (uint32_t n : {0u, 1u, 2u, 10000000u, 0x80000000u}) EXPECT_FALSE(IsAcceptedPasswordIterations(n)) << n;
    EXPECT_TRUE(IsAcceptedPasswordIterations(DefaultPasswordIterations));
}

TEST(PasswordDefaults, NewVerifiersUseTheDefaultRounds) {
    PasswordVerifier v;
    ASSERT_TRUE(MakePasswordVerifier("x", v));
    EXPECT_EQ(v.iterations, DefaultPasswordIterations);
    EXPECT_TRUE(CheckPasswordVerifier(v, "x"));
}

}  // namespace
