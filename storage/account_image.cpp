#include "storage/account_image.h"

#include <cmath>
#include <cstring>

#include "core/dates.h"
#include "core/money.h"
#include "core/register_order.h"

bool IsAccountHeader(const ACCOUNTDATA& header, size_t bytesRead) {
    return bytesRead == sizeof(ACCOUNTDATA) && header.fileMarker == AccountFileMarker;
}

uint64_t AccountRecordCount(uint64_t fileSize) {
    // Keeps the unsigned subtraction from wrapping. A file of 500 bytes gives 372 / 128 = 2
    // records, with 116 bytes left over.
    if (fileSize < AccountRecordSize) return 0;
    return (fileSize - AccountRecordSize) / AccountRecordSize;
}

bool HasTornLastRecord(uint64_t fileSize) {
    return fileSize > AccountRecordSize && (fileSize - AccountRecordSize) % AccountRecordSize != 0;
}

// A file of 512000255 bytes still counts as 4000000 records and passes; one byte more makes
// 4000001 and is refused.
bool AccountFileTooLarge(uint64_t fileSize) { return AccountRecordCount(fileSize) > MaxAccountRecords; }

void TerminateTextFields(ACCOUNTDATA& header) {
    header.accountName[sizeof header.accountName - 1] = '\0';
    header.statementDateKey[sizeof header.statementDateKey - 1] = '\0';
}

void TerminateTextFields(TransRecord& record) {
    record.reconciled[sizeof record.reconciled - 1] = '\0';
    record.dateKey[sizeof record.dateKey - 1] = '\0';
    record.number[sizeof record.number - 1] = '\0';
    record.description[sizeof record.description - 1] = '\0';
}

bool HasStorableAmounts(const TransRecord& record) {
    auto storable = [](double amount) { return std::isfinite(amount) && amount >= 0.0 && amount <= DisplayLimit; };
    return storable(record.payment) && storable(record.deposit);
}

bool HasStorableDate(const TransRecord& record) {
    if (record.dateKey[0] == '\0') {
        // Only the blank new row is ever stored without a date.
        return record.year == 0 && record.dayOfYear == 0 && !record.reconciled[0] && !record.number[0] &&
               !record.description[0] && record.payment == 0.0 && record.deposit == 0.0;
    }
    // Index 8 must hold the terminator, so a key longer than eight characters is refused.
    return DayOfYearOfKey(record.dateKey) != 0 && record.dateKey[8] == '\0';
}

namespace {
// An amount a hair off its cents (the last bits of a computed double) adds up
// right as it is and keeps its bytes; only one visibly between cents moves.
void RoundIfBetweenCents(double& amount) {
    double shown = AmountAsShown(amount);
    if (std::fabs(shown - amount) > 1e-8) amount = shown;
}
}  // namespace

void RoundAmountsAsShown(TransRecord& record) {
    RoundIfBetweenCents(record.payment);
    RoundIfBetweenCents(record.deposit);
}

namespace {
// A short image is copied as far as it goes and then rejected by its byte count. On false, header
// may hold unterminated text and must not be used.
bool ReadHeader(const unsigned char* data, size_t size, ACCOUNTDATA& header) {
    std::memset(&header, 0, sizeof header);
    size_t headerBytes = size < sizeof header ? size : sizeof header;
    if (headerBytes) std::memcpy(&header, data, headerBytes);
    if (!IsAccountHeader(header, headerBytes)) return false;
    TerminateTextFields(header);
    return true;
}
}  // namespace

bool ForEachStoredRecord(const unsigned char* data, size_t size, ACCOUNTDATA& header,
                         void (*onRecord)(const TransRecord& record, bool shown, void* context), void* context) {
    if (!ReadHeader(data, size, header)) return false;
    uint64_t count = AccountRecordCount(size);
    for (uint64_t i = 0; i < count; ++i) {
        TransRecord record;
        std::memcpy(&record, data + AccountRecordSize * (i + 1), sizeof record);
        bool shown = WhyNotShown(record) == SetAsideReason::None;
        TerminateTextFields(record);
        RoundAmountsAsShown(record);
        onRecord(record, shown, context);
    }
    return true;
}

SetAsideReason WhyNotShown(const TransRecord& stored) {
    TransRecord ended = stored;
    TerminateTextFields(ended);
    if (!HasStorableDate(ended)) return SetAsideReason::Date;
    if (!HasStorableAmounts(ended)) return SetAsideReason::Amount;
    // A text without its zero byte would be cut to be shown.
    if (std::memcmp(&ended, &stored, sizeof stored) != 0) return SetAsideReason::Text;
    return SetAsideReason::None;
}

AccountImageVerdict DecodeAccountImage(const unsigned char* data, size_t size, ACCOUNTDATA& header,
                                       Register& reg) {
    if (!ReadHeader(data, size, header)) return AccountImageVerdict::NotAccount;
    uint64_t count = AccountRecordCount(size);
    const unsigned char* next = data + AccountRecordSize;
    for (uint64_t i = 0; i < count; ++i, next += AccountRecordSize) {
        TransRecord stored;
        std::memcpy(&stored, next, sizeof stored);
        // Records are held as read: an amount between cents counts as the
        // cents it shows, but only a change by the user rewrites it.
        if (WhyNotShown(stored) == SetAsideReason::None) reg.AppendBlank()->record = stored;
        else reg.setAside.push_back(stored);
    }
    if (!reg.head) reg.AppendBlank();  // an open account always has a row
    if (!DatedRecordsInOrder(reg)) PutDatedRecordsInOrder(reg);
    return AccountImageVerdict::Loaded;
}
