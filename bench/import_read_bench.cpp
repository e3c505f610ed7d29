// The readers' own time for a statement of 100,000 transactions: OFX (SGML
// and XML), QIF and CSV, best of 5.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "interchange/csv_layout.h"
#include "interchange/ofx_reader.h"
#include "interchange/qif_reader.h"

namespace {
// Every generator writes this many transactions, and Best takes a reading with any other number as
// failed.
constexpr size_t Count = 100000;

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Makes an eight-digit year, month, day key that the four formats cut up or use whole. The day
// steps every 10 transactions and stops at 28, so it is valid in any month: i = 99999 gives
// 20071004.
std::string Key(size_t i) {
    char key[16];
    std::snprintf(key, sizeof key, "%04zu%02zu%02zu", 1980 + i / 3650 % 90, 1 + i / 300 % 12, 1 + i / 10 % 28);
    return key;
}

// The cents are negative, and the minus sign is written by the format itself, because the whole
// part of a small amount is 0 and would lose it: i = 0 gives -0.01, i = 1 gives -79.20.
std::string Amount(size_t i) {
    char text[32];
    const long long cents = -static_cast<long long>(1 + (i * 7919) % 200000);
    std::snprintf(text, sizeof text, "-%lld.%02lld", -cents / 100, -cents % 100);
    return text;
}

// Values here have no closing tags and end at the line break. The dates also carry a time and a
// zone, which the XML text leaves out, so the two OFX figures differ by more than the tags.
std::string Sgml() {
    std::string ofx =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nCHARSET:1252\r\n\r\n<OFX>\r\n<BANKTRANLIST>\r\n";
    for (size_t i = 0; i < Count; ++i)
        ofx += "<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>" + Key(i) + "120000[-5:EST]\r\n<TRNAMT>" + Amount(i) +
               "\r\n<FITID>" + std::to_string(i) + "\r\n<NAME>Bank transaction " + std::to_string(i) +
               "\r\n</STMTTRN>\r\n";
    return ofx + "</BANKTRANLIST>\r\n</OFX>\r\n";
}

std::string Xml() {
    std::string ofx = "<?xml version=\"1.0\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"211\"?>\n<OFX><BANKTRANLIST>\n";
    for (size_t i = 0; i < Count; ++i)
        ofx += "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>" + Key(i) + "</DTPOSTED><TRNAMT>" + Amount(i) +
               "</TRNAMT><FITID>" + std::to_string(i) + "</FITID><NAME>Bank transaction " + std::to_string(i) +
               "</NAME></STMTTRN>\n";
    return ofx + "</BANKTRANLIST></OFX>\n";
}

std::string Qif() {
    std::string qif = "!Type:Bank\r\n";
    for (size_t i = 0; i < Count; ++i) {
        // The key is cut into month/day/year, so i = 0 becomes D01/01/1980; the ^ line ends each
        // transaction.
        const std::string k = Key(i);
        qif += "D" + k.substr(4, 2) + "/" + k.substr(6, 2) + "/" + k.substr(0, 4) + "\r\nT" + Amount(i) +
               "\r\nPBank transaction " + std::to_string(i) + "\r\n^\r\n";
    }
    return qif;
}

std::string Csv() {
    std::string csv = "Date,Description,Amount\r\n";
    for (size_t i = 0; i < Count; ++i) {
        const std::string k = Key(i);
        csv += k.substr(0, 4) + "-" + k.substr(4, 2) + "-" + k.substr(6, 2) + ",Bank transaction " +
               std::to_string(i) + "," + Amount(i) + "\r\n";
    }
    return csv;
}

// Returns the fastest round in milliseconds, or -1 as soon as one round fails or yields the wrong
// number of transactions. The time is taken before that check and before the reading is destroyed,
// so neither is counted.
template <typename Read>
double Best(Read read) {
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        const double start = Now();
        ImportReading reading = read();
        const double took = Now() - start;
        if (!reading.ok || reading.transactions.size() != Count) {
            std::printf("read failed: %s (%zu)\n", reading.message.c_str(), reading.transactions.size());
            return -1;
        }
        if (took < best) best = took;
    }
    return best;
}
}  // namespace

int main() {
    // All four texts are built before the first measurement, so generating them is in no figure.
    const std::string sgml = Sgml(), xml = Xml(), qif = Qif(), csv = Csv();
    const double s = Best([&] { return ReadOfx(sgml); });
    const double x = Best([&] { return ReadOfx(xml); });
    const double q = Best([&] { return ReadQif(qif, 0); });
    // Opening the text is inside the timed body, so the CSV figure covers finding the rows and the
    // layout as well as reading them, and also freeing the file object.
    const double c = Best([&] {
        CsvFile file = OpenCsvText(csv);
        return ReadCsvRows(file.rows, file.layout, 0);
    });
    std::printf("reading %zu transactions, best of 5, ms:\n", Count);
    std::printf("%10s %10s %10s %10s\n", "OFX SGML", "OFX XML", "QIF", "CSV");
    std::printf("%10.1f %10.1f %10.1f %10.1f\n", s, x, q, c);
    // Best's -1 marks a failed reader, so the exit code is 1 if any of the four failed.
    return s < 0 || x < 0 || q < 0 || c < 0;
}
