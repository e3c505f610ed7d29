#pragma once
// What a storage operation says to the user: nothing (ok), or the text and
// caption of an information box for the command that called it to show.
// Storage itself shows nothing, so it can run without anyone to answer.
#include <string>
#include <vector>

struct Outcome {
    bool ok = true;
    std::string text;
    std::string caption;
    bool textIsUtf8 = false;    // the text names a path: shown through the wide call
    bool withoutOwner = false;  // stands on its own (the main window may be going)
    bool withoutIcon = false;

    static Outcome Ok() { return {}; }
    static Outcome Say(std::string text, std::string caption) {
        Outcome said;
        said.ok = false;
        said.text = std::move(text);
        said.caption = std::move(caption);
        return said;
    }
    static Outcome SayUtf8(std::string text, std::string caption) {
        Outcome said = Say(std::move(text), std::move(caption));
        said.textIsUtf8 = true;
        return said;
    }
};

// A save: whether the account was written, and the messages it leaves, in
// the order they are to be shown.
struct SaveResult {
    bool saved = false;
    std::vector<Outcome> messages;
};

// A load: whether the account is now in the register, and what it has to say.
struct LoadResult {
    bool loaded = false;
    std::vector<Outcome> messages;
};
