/*
 * Runs the storage calls for the options and the password on behalf of the commands. Each function
 * hands storage an empty list, lets it add what it has to say, and shows that list before
 * returning, so a caller that gets false finds the message already handed over.
 */
#include "workflows/options_commands.h"

#include <vector>

#include "register_view/show_outcome.h"
#include "storage/options_file.h"

bool LoadOptions(const char* optionsFilePath, const char* dataFolderPath) {
    std::vector<Outcome> said;
    bool loaded = ReadOptions(optionsFilePath, dataFolderPath, said);
    ShowOutcomes(said);
    return loaded;
}

void SaveOptions(const char* accountPath) {
    std::vector<Outcome> said;
    WriteOptions(accountPath, said);
    ShowOutcomes(said);
}

void SaveChangedOptions(const char* accountPath) {
    std::vector<Outcome> said;
    WriteChangedOptions(accountPath, said);
    ShowOutcomes(said);
}

bool StorePasswordVerifier(const char* text) {
    std::vector<Outcome> said;
    bool stored = WritePasswordVerifier(text, said);
    ShowOutcomes(said);
    return stored;
}

bool VerifyPassword(const char* text) {
    std::vector<Outcome> said;
    bool right = CheckPassword(text, said);
    ShowOutcomes(said);
    return right;
}
