#pragma once
// Which settings start-up takes when "Options.dta" is damaged: the file's own
// readable fields, its last good copy "Options.bak" (written beside it after
// every successful write) where the file cannot be read, and the default
// record only where neither can.  Damage never means a password nobody can
// give.
#include <string>

#include "storage/options_image.h"

extern const char* const LastGoodOptionsName;  // "Options.bak"
// The last good copy's path: the options file's folder and LastGoodOptionsName.
std::string LastGoodOptionsPath(const std::string& optionsPath);

struct OptionsStart {
    OptionsRecord record = {};
    bool oldForm = false;  // the password part is the older form's (oldPassword)
    std::string oldPassword;
    char oldPasswordField[9] = {};
    std::string storedRecent;
    bool fresh = false;         // no file: a first start (or a reset by deleting it)
    bool damaged = false;       // the file was not as a writer leaves it
    bool fromLastGood = false;  // the settings came from the last good copy
    bool passwordFromLastGood = false;
    bool allReset = false;      // neither copy could be read: the default record
    OptionsResets resets;       // fields of a readable file that took their defaults
    bool passwordLost = false;  // the password part could be read from neither copy
    bool Rewrite() const { return fresh || damaged; }
};

// True when the file alone does not give every setting and the password part.
bool NeedsLastGoodCopy(bool fileMissing, const DecodedOptions& file);
// fileMissing: there is no file at all (not an empty one).  lastGood is
// looked at only where NeedsLastGoodCopy says so.
OptionsStart ChooseOptionsStart(bool fileMissing, const DecodedOptions& file, const DecodedOptions& lastGood);
// What the start says about it, once; empty when there is nothing to say.
std::string OptionsStartText(const OptionsStart& start, const std::string& optionsPath);
