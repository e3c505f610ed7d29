#pragma once
// The byte layout of account files, independent of how the bytes are read.
#include <cstddef>
#include <cstdint>

#include "core/register.h"
#include "core/trans_record.h"
#include "storage/account_data.h"

constexpr size_t AccountRecordSize = 128;

// More transactions than this are refused before the file is read: the
// register holds every one in memory.
constexpr uint64_t MaxAccountRecords = 4000000;
bool AccountFileTooLarge(uint64_t fileSize);

// A header is accepted when all 128 bytes were read and the marker is 0xFE.
bool IsAccountHeader(const ACCOUNTDATA& header, size_t bytesRead);
// Whole transactions in a file of that size: (size - 128) / 128, 0 below 128.
uint64_t AccountRecordCount(uint64_t fileSize);
// A file with bytes after its whole records: its last transaction is torn
// (a copy or a write cut short), and a save would leave those bytes out.
bool HasTornLastRecord(uint64_t fileSize);
// Ends every text field with its zero byte, so a damaged file cannot make a
// reader run past a field.  Files this program writes already have them.
void TerminateTextFields(ACCOUNTDATA& header);
void TerminateTextFields(TransRecord& record);
// Amounts this program can write: finite, not negative, within the display range.
bool HasStorableAmounts(const TransRecord& record);
// A date this program can write: a real yyyymmdd day, or no date at all in an
// otherwise blank record.  (The year and day-of-year fields only order the
// records; files written by other tools do not always fill them exactly.)
bool HasStorableDate(const TransRecord& record);
// Amounts stored with more than two decimals become the cents they are shown
// as, for readers that add up a copy of the records (the restore list's
// figures).  An amount within a few binary digits of its cents is left as it is.
void RoundAmountsAsShown(TransRecord& record);

// Hands every whole record of an image to onRecord in file order (text fields
// ended), for readers that only look at a file (the restore list's figures),
// with shown false for a record the register sets aside (WhyNotShown); false,
// with nothing handed on, when the image is no account.
bool ForEachStoredRecord(const unsigned char* data, size_t size, ACCOUNTDATA& header,
                         void (*onRecord)(const TransRecord& record, bool shown, void* context), void* context);

// Why a stored record is set aside rather than shown: a date the grid cannot
// display and read back (or none, in a record that holds something), an
// amount no entry can hold, a text without its zero byte.
enum class SetAsideReason { None, Date, Amount, Text };
SetAsideReason WhyNotShown(const TransRecord& stored);

enum class AccountImageVerdict {
    Loaded,      // header and records are in; dated records in date order
    NotAccount,  // too short for a header, or the wrong marker
};

// Decodes a whole account file image straight into reg, which must be empty.
// Loaded: reg holds the file's records byte for byte (at least one: a blank
// one when the file has none to show), those WhyNotShown sets aside in
// reg.setAside in file order, and header the file's header.  Otherwise reg
// stays empty.
AccountImageVerdict DecodeAccountImage(const unsigned char* data, size_t size, ACCOUNTDATA& header, Register& reg);
