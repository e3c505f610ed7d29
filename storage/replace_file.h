#pragma once
// Whole-file replacement: a file is written to a temporary beside it and only
// then put in its place, so an interrupted save leaves the old file or the new
// one, never a part.
#include <string>

// The temporary used for target: the same folder and the same length, the last
// character replaced by "~" ("CHECK1.CKB" -> "CHECK1.CK~"), so any path that
// fits for the target fits for its temporary too.
std::string TemporaryPathFor(const std::string& target);
