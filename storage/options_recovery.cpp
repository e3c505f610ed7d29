/*
 * Turns what was decoded from the options file and from its last good copy into one start state,
 * and that state into the text the user reads. A caller first asks NeedsLastGoodCopy, then hands
 * both decodings to ChooseOptionsStart, which starts from the default record and replaces whatever
 * can be read. The password part is chosen apart from the other settings, so one may come from the
 * file and the other from the copy. OptionsStartText works purely from the flags set on the way.
 */
#include "storage/options_recovery.h"

#include <cstring>
#include <vector>

const char* const LastGoodOptionsName = "Options.bak";

// The cut keeps the separator, so "C:\T\Options.dta" gives "C:\T\Options.bak"; a path without a
// separator gives the bare name.
std::string LastGoodOptionsPath(const std::string& optionsPath) {
    size_t cut = optionsPath.find_last_of("\\/");
    return (cut == std::string::npos ? std::string() : optionsPath.substr(0, cut + 1)) + LastGoodOptionsName;
}

bool NeedsLastGoodCopy(bool fileMissing, const DecodedOptions& file) {
    return !fileMissing && (file.kind == OptionsImageKind::Unusable || !file.passwordIntact);
}

namespace {
// These four fields move together: oldForm tells whether the verifier or the old password counts,
// so taking one without the others would mix two sources.
void TakePasswordPart(OptionsStart& start, const DecodedOptions& from) {
    start.record.passwordVerifier = from.record.passwordVerifier;
    start.oldForm = from.kind == OptionsImageKind::OldForm;
    start.oldPassword = from.oldPassword;
    std::memcpy(start.oldPasswordField, from.oldPasswordField, sizeof start.oldPasswordField);
}

bool Usable(const DecodedOptions& copy) { return copy.kind != OptionsImageKind::Unusable; }
}  // namespace

OptionsStart ChooseOptionsStart(bool fileMissing, const DecodedOptions& file, const DecodedOptions& lastGood) {
    OptionsStart start;
    SetDefaultOptions(start.record);
    // A missing file is a first start, not damage, so lastGood is ignored even when it is
    // readable. Otherwise deleting the file would not reset the settings.
    if (fileMissing) {
        start.fresh = true;
        return start;
    }
    bool lastGoodHasPassword = Usable(lastGood) && lastGood.passwordIntact;
    if (Usable(file)) {
        start.record = file.record;
        start.storedRecent = file.storedRecent;
        start.resets = file.resets;
        start.damaged = file.damaged;
        if (file.passwordIntact) {
            TakePasswordPart(start, file);
        } else if (lastGoodHasPassword) {
            TakePasswordPart(start, lastGood);
            start.passwordFromLastGood = true;
        } else {
            start.passwordLost = true;
        }
        return start;
    }
    start.damaged = true;
    // With neither source usable the default record set above stays. Whether a password existed
    // cannot be known, hence passwordLost.
    if (!Usable(lastGood)) {
        start.allReset = true;
        start.passwordLost = true;
        return start;
    }
    start.fromLastGood = true;
    start.record = lastGood.record;
    start.storedRecent = lastGood.storedRecent;
    start.resets = lastGood.resets;
    if (lastGood.passwordIntact) TakePasswordPart(start, lastGood);
    else start.passwordLost = true;
    return start;
}

namespace {
std::string JoinedList(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // Three items a, b, c become "a, b and c"; two become "a and b".
        if (i) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}
}  // namespace

std::string OptionsStartText(const OptionsStart& start, const std::string& optionsPath) {
    if (!start.damaged) return {};
    const std::string copy = std::string("its last good copy ") + LastGoodOptionsName;
    std::string text = "Tillory's options file " + optionsPath + " was damaged";
    if (start.allReset) {
        text += ", and " + copy +
                " could not be read either, so the date format, the window's size and place and the most "
                "recently used account went back to their defaults.";
    } else {
        std::vector<std::string> reset;
        if (start.resets.dateFormat) reset.push_back("the date format");
        if (start.resets.windowState) reset.push_back("whether the window opens maximised");
        if (start.resets.mostRecent) reset.push_back("the most recently used account");
        std::vector<std::string> clauses;
        if (start.fromLastGood) clauses.push_back("its settings were taken from " + copy);
        if (start.passwordFromLastGood) clauses.push_back("its password was taken from " + copy);
        if (!reset.empty())
            clauses.push_back(JoinedList(reset) +
                              (reset.size() == 1 ? " went back to its default" : " went back to their defaults"));
        // Left out when the settings came from the copy, because "its" would then point at the
        // wrong file; the closing sentence still reports the loss.
        if (start.passwordLost && !start.fromLastGood) clauses.push_back("its password could not be read");
        if (clauses.empty()) clauses.push_back("every setting in it was kept");
        text += ": " + JoinedList(clauses) + ".";
    }
    if (start.passwordLost)
        text +=
            "\nIf a password was set, it is gone: set it again with Options > Password Protect > "
            "Create Password.";
    return text;
}
