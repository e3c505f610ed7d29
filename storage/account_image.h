#pragma once
// The byte layout of account files, independent of how the bytes are read.
#include <cstddef>
#include <cstdint>

#include "core/trans_record.h"
#include "storage/account_data.h"

constexpr size_t AccountRecordSize = 128;

// A header is accepted when all 128 bytes were read and the marker is 0xFE.
bool IsAccountHeader(const ACCOUNTDATA& header, size_t bytesRead);
// Whole transactions in a file of that size: (size - 128) / 128, 0 below 128.
uint64_t AccountRecordCount(uint64_t fileSize);
// Ends every text field with its zero byte, so a damaged file cannot make a
// reader run past a field.  Files this program writes already have them.
void TerminateTextFields(ACCOUNTDATA& header);
void TerminateTextFields(TransRecord& record);
// Amounts this program can write: finite, not negative, within the display range.
bool HasStorableAmounts(const TransRecord& record);

// Decodes a whole account image as LoadAccountFile does: false when it is not
// an account; otherwise the header and the count of whole records.  Each
// record is handed to onRecord in file order.
bool DecodeAccountImage(const unsigned char* data, size_t size, ACCOUNTDATA& header,
                        void (*onRecord)(const TransRecord& record, void* context), void* context);
