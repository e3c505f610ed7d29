#include "storage/account_image.h"

#include <cmath>
#include <cstring>

#include "core/money.h"

bool IsAccountHeader(const ACCOUNTDATA& header, size_t bytesRead) {
    return bytesRead == sizeof(ACCOUNTDATA) && header.fileMarker == AccountFileMarker;
}

uint64_t AccountRecordCount(uint64_t fileSize) {
    if (fileSize < AccountRecordSize) return 0;
    return (fileSize - AccountRecordSize) / AccountRecordSize;
}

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

bool DecodeAccountImage(const unsigned char* data, size_t size, ACCOUNTDATA& header,
                        void (*onRecord)(const TransRecord& record, void* context), void* context) {
    std::memset(&header, 0, sizeof header);
    size_t headerBytes = size < sizeof header ? size : sizeof header;
    if (headerBytes) std::memcpy(&header, data, headerBytes);
    if (!IsAccountHeader(header, headerBytes)) return false;
    TerminateTextFields(header);
    uint64_t count = AccountRecordCount(size);
    for (uint64_t i = 0; i < count; ++i) {
        TransRecord record;
        std::memcpy(&record, data + AccountRecordSize * (i + 1), sizeof record);
        TerminateTextFields(record);
        if (onRecord) onRecord(record, context);
    }
    return true;
}

bool HasStorableAmounts(const TransRecord& record) {
    auto storable = [](double amount) { return std::isfinite(amount) && amount >= 0.0 && amount <= DisplayLimit; };
    return storable(record.payment) && storable(record.deposit);
}
