#pragma once
// A record named without an id: its place in the register and a hash of its
// fields (the reconciled mark left out, since reconciling changes it).  A
// record whose place moved is still found when its fields are unique.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/trans_record.h"

struct RecordRef {
    size_t position = 0;  // index in the register's list, first record 0
    std::string dateKey;  // the record's yyyymmdd, for the reader of the file
    uint64_t fingerprint = 0;
};

uint64_t RecordFingerprint(const TransRecord& record);
RecordRef RefOf(const TransRecord& record, size_t position);

// The record a ref names: the one at its position when the fields still
// match, else the only record anywhere with those fields and date.  -1 when
// none or more than one matches (the record changed, was deleted, or is no
// longer told apart): such a ref is left alone.
long FindRecord(const std::vector<const TransRecord*>& records, const RecordRef& ref);
