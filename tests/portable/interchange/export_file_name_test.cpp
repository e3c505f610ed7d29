// The suggested export file name from the account's name.
#include <gtest/gtest.h>

#include "interchange/export_file_name.h"

// Checks exact file names: a forbidden character or tab becomes an underscore, outer spaces and
// trailing dots go, names without usable characters become Account, and device names gain an
// underscore.
TEST(SafeExportName, AccountNamesBecomeNamesWindowsTakes) {
    struct Case {
        const char* account;
        const char* file;
    } cases[] = {
        {"Household", "Household.csv"},
        {"Joint: Bills/Rent \"2026\"", "Joint_ Bills_Rent _2026_.csv"},
        {"a\\b*c?d<e>f|g\th", "a_b_c_d_e_f_g_h.csv"},
        {"  Savings...  ", "Savings.csv"},
        {"", "Account.csv"},
        {"???", "Account.csv"},
        {"CON", "CON_.csv"},
        {"nul.txt", "nul.txt_.csv"},
        {"com7", "com7_.csv"},
        {"COM0", "COM0.csv"},
        {"Caf\xE9", "Caf\xE9.csv"},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeExportName(c.account, ".csv"), c.file) << c.account;
    // The limit applies before the extension: 88 characters are cut to 64, then .qif makes 68.
    EXPECT_EQ(SafeExportName(std::string(88, 'x'), ".qif"), std::string(64, 'x') + ".qif");
}
