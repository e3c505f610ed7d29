#pragma once
// The one message at open about records set aside by the loader.
#include <string>
#include <vector>

#include "core/trans_record.h"

// Empty when nothing was set aside.  Otherwise how many, of what kind, and
// the first few by their stored date and description, so the user can tell
// which they are.
std::string SetAsideMessage(const std::vector<TransRecord>& setAside);
