#pragma once
// The "schedule" file beside an account, loaded and saved whole.
#include <string>

#include "storage/outcome.h"
#include "storage/schedule_file.h"

struct ScheduleBookLoad {
    ScheduleBook book;  // empty when the file is missing, damaged or unread
    // False when saving would lose what the file holds (unread, or damaged
    // with no copy kept): then it is left alone until the next open.
    bool maySave = true;
    Outcome message;  // what to tell the user once (ok when nothing)
};
// dayKey ("20270101") names the kept copy of a damaged file.
ScheduleBookLoad LoadScheduleBook(const std::string& accountPath, const std::string& dayKey);
Outcome SaveScheduleBook(const std::string& accountPath, const ScheduleBook& book);
