/*
 * Checks which copy of the options the program starts with and what it then tells the user. Each
 * row of the table builds two decoded images with Copy, hands them to ChooseOptionsStart, and
 * compares the chosen record with the text OptionsStartText makes from it. The width and the
 * verifier's round count act as tracers, showing separately where the settings and the password
 * came from. A second, smaller test pins the path of the last good copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/options_recovery.h"

namespace {

// The width is 1024 for every kind, Unusable included, so a result of 800 proves that the record
// of an unusable image was left alone. An image counts as damaged when either its date format was
// reset or its password part is not intact.
DecodedOptions Copy(OptionsImageKind kind, bool passwordIntact, bool dateReset = false) {
    DecodedOptions d;
    d.kind = kind;
    SetDefaultOptions(d.record);
    d.record.width = 1024;
    d.passwordIntact = passwordIntact;
    d.record.passwordVerifier.iterations = passwordIntact ? 1000 : 0;
    d.resets.dateFormat = dateReset;
    d.damaged = dateReset || !passwordIntact;
    return d;
}

// Which copy gives what, and what the start says about it.
TEST(OptionsRecovery, EachSettingComesFromTheBestCopyAndTheStartSaysWhat) {
    const OptionsImageKind Cur = OptionsImageKind::Current, Bad = OptionsImageKind::Unusable;
    struct Case {
        const char* name;
        bool missing;
        DecodedOptions file, lastGood;
        int width;          // 1024: from a copy, 800: the default
        uint32_t password;  // the verifier's round count taken (0: none)
        const char* said;   // part of the text; "" for no text
        bool passwordGone;
    };
    // The fresh start row offers an intact last good copy and still expects 800 and 0: with the
    // file missing, the start takes the defaults and says nothing.
    const Case cases[] = {
        {"fresh start", true, Copy(Bad, false), Copy(Cur, true), 800, 0, "", false},
        {"intact file", false, Copy(Cur, true), Copy(Bad, false), 1024, 1000, "", false},
        {"date format damaged", false, Copy(Cur, true, true), Copy(Bad, false), 1024, 1000,
         ": the date format went back to its default.", false},
        {"password part damaged, good copy", false, Copy(Cur, false), Copy(Cur, true), 1024, 1000,
         ": its password was taken from its last good copy Options.bak.", false},
        {"password part damaged, no copy", false, Copy(Cur, false), Copy(Bad, false), 1024, 0,
         ": its password could not be read.", true},
        {"unreadable, good copy", false, Copy(Bad, false), Copy(Cur, true), 1024, 1000,
         ": its settings were taken from its last good copy Options.bak.", false},
        {"unreadable, no copy", false, Copy(Bad, false), Copy(Bad, false), 800, 0,
         "could not be read either, so the date format", true},
    };
    for (const Case& c : cases) {
        OptionsStart start = ChooseOptionsStart(c.missing, c.file, c.lastGood);
        int width = start.record.width;  // packed fields: copied before comparing
        uint32_t rounds = start.record.passwordVerifier.iterations;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(rounds, c.password) << c.name;
        EXPECT_EQ(start.passwordLost, c.passwordGone) << c.name;
        std::string text = OptionsStartText(start, "E:\\CKoptions\\Options.dta");
        // An empty literal begins with its ending zero, so this is the test for a row that expects
        // no text.
        if (!*c.said) {
            EXPECT_EQ(text, "") << c.name;
            continue;
        }
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(text.rfind("Tillory's options file E:\\CKoptions\\Options.dta was damaged", 0), 0u) << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << c.name << ": " << text;
        // Checked both ways: the sentence must be there when the password is lost and must not
        // appear when it was kept.
        EXPECT_EQ(text.find("If a password was set, it is gone") != std::string::npos, c.passwordGone) << text;
    }
}

TEST(OptionsRecovery, TheLastGoodCopyLiesBesideTheFile) {
    EXPECT_EQ(LastGoodOptionsPath("E:\\Tillory\\CKoptions\\Options.dta"), "E:\\Tillory\\CKoptions\\Options.bak");
}

}  // namespace
