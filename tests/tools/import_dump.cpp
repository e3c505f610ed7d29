// Prints what Tillory's OFX and QIF readers take from a file, one
// tab-separated line per transaction, for comparing with other readers:
//   format OFX|QIF
//   statement <index> <type> <account id> <currency> <count>
//   transaction <statement> <yyyymmdd> <cents> <number in the file> <Num field> <description field, UTF-8>
// or "error <message>".  The date format of the account is MM/DD/YY.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "interchange/code_page.h"
#include "interchange/import_file.h"
#include "interchange/import_plan.h"
#include "interchange/ofx_reader.h"
#include "interchange/qif_reader.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: import_dump FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "import_dump: cannot open %s\n", argv[1]);
        return 2;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    const ImportFormat format = DetectImportFormat(text);
    if (format == ImportFormatCsv) {
        std::cout << "error not an OFX or QIF file\n";
        return 0;
    }
    std::cout << "format " << (format == ImportFormatOfx ? "OFX" : "QIF") << "\n";
    const ImportReading reading = format == ImportFormatOfx ? ReadOfx(text) : ReadQif(text, 0);
    if (!reading.ok) {
        std::cout << "error " << Cp1252ToUtf8(reading.message) << "\n";
        return 0;
    }
    for (size_t i = 0; i < reading.statements.size(); ++i) {
        const ImportStatement& s = reading.statements[i];
        std::cout << "statement\t" << i << "\t" << s.accountType << "\t" << Cp1252ToUtf8(s.accountId) << "\t"
                  << s.currency << "\t" << s.transactions.size() << "\n";
        for (const ImportedTransaction& t : s.transactions) {
            bool descriptionCut = false, numberCut = false;
            const TransRecord r = RecordFor(t, descriptionCut, numberCut);
            std::cout << "transaction\t" << i << "\t" << t.dateKey << "\t" << t.cents << "\t"
                      << Cp1252ToUtf8(t.number) << "\t"
                      << std::string(r.number, strnlen(r.number, sizeof r.number)) << "\t"
                      << Cp1252ToUtf8(std::string(r.description, strnlen(r.description, sizeof r.description)))
                      << "\n";
        }
    }
    std::cout << "taken\t" << reading.transactions.size() << "\n";
    return 0;
}
