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

void SaveOptions() {
    std::vector<Outcome> said;
    WriteOptions(said);
    ShowOutcomes(said);
}

void SaveChangedOptions() {
    std::vector<Outcome> said;
    WriteChangedOptions(said);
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
