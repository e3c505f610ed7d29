#pragma once
// Read-only media: a stick with its write-protect switch on, or a folder the
// user may not write to.  Tillory then opens accounts for viewing only and
// writes nothing at all; this flag is what every writer looks at.
#include <string>

#include "storage/outcome.h"

bool OnReadOnlyMedia();
void SetReadOnlyMedia(bool readOnly);

// Looks, without writing anything, at whether the program's folders can be
// written: an existing account or options file that refuses write access
// (write-protected or access denied) means read-only media.
bool DetectReadOnlyMedia(const std::string& dataFolder, const std::string& optionsFile);

extern const char* const ReadOnlyMediaText;
extern const char* const ReadOnlyMediaCaption;

// On read-only media: the refusal a command that would save shows before
// it stops.  Otherwise ok.
Outcome ReadOnlyRefusal();
