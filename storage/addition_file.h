#pragma once
// The text files that additions keep beside an account ("CHECK1-imports.txt"
// beside "CHECK1.CKB"): never part of the account file, so the account's
// format stays as it is.  One layout for all of them, documented in
// docs/file-formats.md:
//
//   Tillory <kind> <version>\r\n
//   field<TAB>field...\r\n          one line a row; \t \n \r \\ escaped
//   end<TAB><rows><TAB><crc32>\r\n   CRC-32 (8 hex digits) of every byte before this line
//
// The last line makes a cut-short or edited file detectable, so a damaged
// file is refused whole instead of being read in part.
#include <cstdint>
#include <string>
#include <vector>

using AdditionRow = std::vector<std::string>;
using AdditionRows = std::vector<AdditionRow>;

// Every kind of addition file; deleting an account deletes each of them.
constexpr const char* AdditionKinds[] = {"imports", "reconcile", "schedule"};

// Files larger than this are refused unread.
constexpr size_t LargestAdditionFile = 64u << 20;

std::string EncodeAdditionFile(const std::string& kind, int version, const AdditionRows& rows);

struct AdditionDecoded {
    bool ok = false;
    int version = 0;
    AdditionRows rows;
    std::string problem;  // when not ok: what is wrong, as "line 4: ..." where a line is at fault
};
// Refuses anything but a whole file of this kind at a version from 1 to newestVersion.
AdditionDecoded DecodeAdditionFile(const std::string& kind, int newestVersion, const std::string& bytes);

// "CHECK1.CKB", "imports" -> "CHECK1-imports.txt"; "" for a name without a ".CKB" ending.
std::string AdditionFileName(const std::string& accountFileName, const std::string& kind);
// The name a damaged one is kept under in CKdata\Backup:
// "CHECK1-imports-damaged-2027-01-01.txt", "-2", "-3"... before ".txt" when
// folderNames holds it (any letter case); "" when the day key is not eight digits.
std::string DamagedAdditionName(const std::string& accountFileName, const std::string& kind, const std::string& dayKey,
                                const std::vector<std::string>& folderNames);

uint32_t Crc32(const std::string& bytes);
