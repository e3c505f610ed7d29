/*
 * Takes one import from a file path to the records chosen. RunImportSteps reads the whole file,
 * detects its format and hands the text to ImportCsv or ImportStatementFile. Both show what was
 * read through Preview and finish in Confirm, the one place that marks the result confirmed and
 * adds records. result.memory starts as the caller's copy, is asked for earlier choices and is
 * amended on the way. Inserting the records and saving that memory are left to the caller.
 */
#include "workflows/import_steps.h"

#include "core/dates.h"
#include "interchange/code_page.h"
#include "interchange/csv_import_setup.h"
#include "interchange/import_file.h"
#include "interchange/import_plan.h"
#include "interchange/import_preview_notes.h"
#include "interchange/ofx_reader.h"
#include "interchange/qif_reader.h"
#include "storage/whole_file_win.h"
#include "win_base/message_box.h"
#include "win_base/wide_path.h"
#include "workflows/import_dialogs.h"

namespace {
// 64 shifted left by 20 is 67,108,864 bytes, or 64 MB.
constexpr DWORD LargestImportFile = 64u << 20;  // far beyond any statement

// The whole file; an empty message when it was read.
std::string ReadStatementFile(const std::string& path, std::string& text) {
    // Sharing for reading only makes the open fail while another program holds the file open for
    // writing.
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "The file cannot be opened:\n" + path;
    DWORD error = ReadAllOf(file, text, LargestImportFile);
    // Closed before the error is looked at, so that none of the returns below leaves the handle
    // open.
    CloseHandle(file);
    if (error == ERROR_FILE_TOO_LARGE) return "The file is too large to be a bank statement:\n" + path;
    if (error != 0) return "The file cannot be read:\n" + path;
    return std::string();
}

// Takes either kind of slash: "C:\bank/may.csv" gives "may.csv", and a path without a slash comes
// back whole.
std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The readers' texts are in the register's code page.
void SayNothingImported(const std::string& cp1252Message) {
    // An empty message shows no box at all, not even the second line.
    if (!cp1252Message.empty())
        ShowInfoUtf8(Cp1252ToUtf8(cp1252Message) + "\nNothing was imported.", ImportCaption);
}

// Said before the preview, so that nothing leaves the file unseen.
void SayLeftOut(const std::vector<ImportNote>& leftOut) {
    if (leftOut.empty()) return;
    constexpr size_t Listed = 10;
    const size_t count = leftOut.size();
    std::string text = std::to_string(count) + (count == 1 ? " line of the file is" : " lines of the file are") +
                       " not imported:";
    for (size_t i = 0; i < count && i < Listed; ++i)
        text += "\nLine " + std::to_string(leftOut[i].line) + ": " + leftOut[i].text;
    // With 12 lines left out, ten are listed and this adds "... and 2 more."
    if (count > Listed) text += "\n... and " + std::to_string(count - Listed) + " more.";
    ShowInfo(text.c_str(), ImportCaption);
}

// What one preview offers. statement points into the ImportReading it came from, so that reading
// must outlive the offer; it stays null for a CSV file and when no statement can be picked.
struct Offer {
    std::vector<ImportedTransaction> transactions;
    const ImportStatement* statement = nullptr;
};

// The preview of one reading; Columns is given back to the caller.
ImportPreviewResult Preview(const ImportStepsArgs& args, const ImportReading& reading, const Offer& offer,
                            bool columnsChangeable, const ImportMemory& memory,
                            std::vector<ImportCandidate>& candidates) {
    // The candidates are kept in the caller's vector, since the facts and the dialog only point at
    // them and Confirm later matches them by index with the boxes checked.
    candidates = PlanImport(args.head, offer.transactions, memory.imported);
    ImportPreviewFacts facts;
    facts.reading = &reading;
    facts.statement = offer.statement;
    facts.candidates = &candidates;
    facts.earlier = memory.last;
    facts.openingDateKey = OpeningBalanceDateKey(args.head);
    if (!facts.openingDateKey.empty()) facts.openingDateShown = g_Date.KeyToDisplay(facts.openingDateKey.c_str());
    ImportPreviewArgs preview;
    preview.owner = args.owner;
    preview.candidates = &candidates;
    preview.fileName = Utf8ToCp1252(FileNameOf(args.path));
    preview.notes = ImportPreviewNotes(facts);
    preview.columnsChangeable = columnsChangeable;
    return AskImportPreview(preview);
}

// chosen must hold one flag for each candidate, in the same order. RememberImport is given every
// candidate with the flags, not just the chosen ones. With nothing checked the result is still
// confirmed, with no records, and the caller then has only the memory to save.
void Confirm(const std::vector<ImportCandidate>& candidates, const std::vector<bool>& chosen,
             const ImportStatement* statement, ImportStepsResult& result) {
    result.confirmed = true;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (chosen[i]) result.records.push_back(candidates[i].record);
    RememberImport(result.memory, candidates, chosen, statement);
}

// Two layouts are at work: the file's, as detected, tells where the headings would be, and the
// setup's tells what holds now. With headings detected in row 2 but a setup of -1, the dialog is
// shown row 0 and still gets 2 as headingRow. The file must have at least one row.
CsvColumnsArgs ColumnsArgsFor(const ImportStepsArgs& args, const CsvFile& file, const CsvSetup& setup) {
    CsvColumnsArgs columns;
    columns.owner = args.owner;
    columns.setup = setup;
    // A file without headings shows its first row in place of them.
    const int heading = file.layout.headingRow >= 0 ? file.layout.headingRow : 0;
    columns.headingRow = heading;
    const size_t headingAt = setup.layout.headingRow >= 0 ? static_cast<size_t>(setup.layout.headingRow) : 0;
    columns.headings = file.rows[headingAt].fields;
    // Headings in row 2 give row 3 as the sample; without a heading row the sample is row 0, the
    // same row as the headings. It stays empty when the file ends at the headings.
    const size_t sampleAt = setup.layout.headingRow >= 0 ? headingAt + 1 : 0;
    if (sampleAt < file.rows.size()) columns.sample = file.rows[sampleAt].fields;
    return columns;
}

void ImportCsv(const ImportStepsArgs& args, const std::string& text, ImportStepsResult& result) {
    CsvFile file = OpenCsvText(text);
    if (!file.ok) return SayNothingImported(file.message);
    if (file.rows.empty()) return SayNothingImported("The file is empty.");
    CsvSetup setup = CsvSetupFor(file, result.memory, args.dateFormat);
    // A remembered setup counts as the user's own, so the decimal mark is not asked for again.
    bool chosenByUser = setup.remembered;
    if (!IsUsableLayout(setup.layout)) {
        // A single row, or a first row of one field, gives too little to map, so the file is
        // refused instead of asking for its columns.
        if (file.rows.size() < 2 || file.rows[0].fields.size() < 2)
            return SayNothingImported("The file is not an OFX, QIF or CSV bank statement.");
        CsvColumnsResult columns = AskCsvColumns(ColumnsArgsFor(args, file, setup));
        if (!columns.confirmed) return;
        setup = columns.setup;
        chosenByUser = true;
    }
    // Each turn reads the rows afresh with the present setup. Another turn follows only after a
    // column step; the other ways through end in a return.
    for (;;) {
        const ImportReading reading = ReadCsvRows(file.rows, setup.layout, setup.choices);
        if (!reading.ok) return SayNothingImported(reading.message);
        // Amounts that read differently with either mark (1,234 alone) are the user's to tell.
        if (!reading.decimalMarkTold && !setup.choices.decimalMark && !chosenByUser) {
            CsvColumnsResult columns = AskCsvColumns(ColumnsArgsFor(args, file, setup));
            if (!columns.confirmed) return;
            setup = columns.setup;
            // Keeps the question from coming twice: the next turn goes on to the preview even if
            // the mark is still not told.
            chosenByUser = true;
            continue;
        }
        // Waits until the decimal mark is settled, so that a reading about to be replaced reports
        // nothing.
        SayLeftOut(reading.leftOut);
        if (reading.transactions.empty())
            return (void)ShowInfo("The file holds no transactions. Nothing was imported.", ImportCaption);
        Offer offer;
        offer.transactions = reading.transactions;
        std::vector<ImportCandidate> candidates;
        ImportPreviewResult preview = Preview(args, reading, offer, true, result.memory, candidates);
        if (preview.choice == ImportPreviewResult::Cancelled) return;
        if (preview.choice == ImportPreviewResult::Import) {
            // Choices are remembered only on Import and only when they were the user's; a setup
            // merely decided from the file is not stored.
            if (chosenByUser) RememberChoices(result.memory, ChoicesOf(setup));
            return Confirm(candidates, preview.chosen, nullptr, result);
        }
        CsvColumnsResult columns = AskCsvColumns(ColumnsArgsFor(args, file, setup));
        // Cancelling the column step here does not end the import: the setup stays and the same
        // preview comes up again.
        if (columns.confirmed) setup = columns.setup, chosenByUser = true;
    }
}

void ImportStatementFile(const ImportStepsArgs& args, const std::string& text, bool ofx,
                         ImportStepsResult& result) {
    const ImportReading reading = ofx ? ReadOfx(text) : ReadQif(text, args.dateFormat);
    if (!reading.ok) return SayNothingImported(reading.message);
    SayLeftOut(reading.leftOut);
    Offer offer;
    const std::vector<size_t> pickable = PickableStatements(reading.statements);
    if (pickable.size() > 1) {
        // Named by account id and type; the one picked from this bank's last file first.
        const std::string key = StatementsKey(reading.statements);
        StatementPickArgs pick;
        pick.owner = args.owner;
        pick.statements = &reading.statements;
        pick.pickable = pickable;
        pick.fileName = Utf8ToCp1252(FileNameOf(args.path));
        // i counts within pickable, not within the statements. When the remembered name is not
        // among them, preselected stays 0, the first one.
        if (const BankChoices* kept = ChoicesFor(result.memory, key))
            for (size_t i = 0; i < pickable.size(); ++i)
                if (StatementName(reading.statements[pickable[i]]) == kept->statement) pick.preselected = i;
        const StatementPickResult picked = AskStatementPick(pick);
        if (!picked.picked) return;
        offer.statement = &reading.statements[picked.statement];
        offer.transactions = TransactionsOfAccount(reading.statements, picked.statement);
        BankChoices choice;
        choice.key = key;
        choice.statement = StatementName(*offer.statement);
        // Remembered before the preview is answered, but a cancel there still loses it, because
        // the caller saves the memory only after a confirmed import.
        RememberChoices(result.memory, choice);
    } else {
        // With one statement or none to pick there is no question, and everything read is offered.
        if (!pickable.empty()) offer.statement = &reading.statements[pickable[0]];
        offer.transactions = reading.transactions;
    }
    if (offer.transactions.empty())
        return (void)ShowInfo("The file holds no transactions. Nothing was imported.", ImportCaption);
    std::vector<ImportCandidate> candidates;
    const ImportPreviewResult preview = Preview(args, reading, offer, false, result.memory, candidates);
    if (preview.choice == ImportPreviewResult::Import)
        Confirm(candidates, preview.chosen, offer.statement, result);
}
}  // namespace

ImportStepsResult RunImportSteps(const ImportStepsArgs& args) {
    ImportStepsResult result;
    // Copied first, so that a return after a problem or a cancel still carries what earlier
    // imports left.
    result.memory = args.memory;
    std::string text;
    const std::string problem = ReadStatementFile(args.path, text);
    if (!problem.empty()) {
        ShowInfoUtf8(problem + "\nNothing was imported.", ImportCaption);
        return result;
    }
    switch (DetectImportFormat(text)) {
    case ImportFormatOfx: ImportStatementFile(args, text, true, result); break;
    case ImportFormatQif: ImportStatementFile(args, text, false, result); break;
    case ImportFormatCsv: ImportCsv(args, text, result); break;
    }
    if (!result.confirmed) result.records.clear();
    return result;
}
