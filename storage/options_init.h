#pragma once
// The raw-file classes of "Options.dta" and the loader and saver object.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "storage/options_file.h"
#include "storage/options_image.h"
#include "storage/replace_file_win.h"

// Mode 0: write (to a temporary beside the path, put in place by Commit);
// 1: read only, the file must exist; other: opened or created, no access.
class DATAFILEBASE {
public:
    DATAFILEBASE(const char* path, int mode);
    ~DATAFILEBASE();
    DATAFILEBASE(const DATAFILEBASE&) = delete;
    DATAFILEBASE& operator=(const DATAFILEBASE&) = delete;
    bool IsOpen() const { return handle != INVALID_HANDLE_VALUE; }
    void Close();

    char* path;  // 772 bytes, zero-filled; empty when the path did not fit
    int mode;
    DWORD access;
    DWORD share = 0;
    DWORD disposition;
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD openError = 0;  // GetLastError() of a failed open (or creation)

protected:
    ReplacingFile output_;
};

class DATAFILEOUTPUT : public virtual DATAFILEBASE {
public:
    DATAFILEOUTPUT(const char* path, int mode) : DATAFILEBASE(path, mode) {}
    bool Write(const void* buffer, DWORD count);  // writeError tells why it failed
    // Flushes and puts the written file in place; false leaves the old one.
    bool Commit();

    DWORD bytesWritten = 0;
    DWORD writeError = 0;
    bool quiet = false;  // nothing of its own to say: the failure was said already
    Outcome failure;     // what a failed write says, unless quiet
};

class DATAFILEINPUT : public virtual DATAFILEBASE {
public:
    explicit DATAFILEINPUT(const char* path) : DATAFILEBASE(path, 1) {}
    DWORD Read(void* buffer, DWORD capacity);
    // The file is there but could not be read now (held by another program, a
    // read error): nothing is known about its content.
    bool Unreadable() const;

    DWORD fileSize = 0;
    bool readFailed = false;
};

class OPTIONS_INIT {
public:
    OPTIONS_INIT() = default;
    ~OPTIONS_INIT();
    OPTIONS_INIT(const OPTIONS_INIT&) = delete;
    OPTIONS_INIT& operator=(const OPTIONS_INIT&) = delete;

    // False (after telling the user) when the file exists but cannot be read.
    bool LoadOptions(const char* optionsFilePath, const char* dataFolderPath);
    void SaveOptions(const char* accountPath);  // at exit
    void SaveChangedOptions(
        const char* accountPath);  // while running: writes when a setting changed since the last attempt
    bool SetPasswordVerifier(const char* text);
    bool StorePasswordVerifier(const char* text);
    // Not const: a password that matches only the last good copy's check
    // value puts that value back in the file.
    bool VerifyPassword(const char* text);
    bool HasPasswordSet() const;
    void NoteShowState(unsigned sizeType);
    // What the calls since the last take have to say, in order.
    std::vector<Outcome> TakeMessages() { return std::move(said_); }

    char* optionsPath = nullptr;  // 772 bytes once loaded
    OptionsRecord record = {};

private:
    // Writes the record in its stored form, then its last good copy; true
    // when the file was put in place.  error: why not (0 when nothing was
    // tried: read-only media).
    bool WriteStoredForm(DWORD& error);
    // Says once, until a save works again, that the settings were not saved.
    void ReportSaveFailure(DWORD error, bool atExit);
    void WriteAndReport(bool atExit);
    void PrepareForSave(const char* accountPath);
    // unreadable: the copy is there but held by another program (or a read failed).
    DecodedOptions ReadLastGoodCopy(const char* dataFolderPath, bool& unreadable) const;
    void ForgetOldPassword();

    OptionsRecord lastAttempt_ = {};  // the settings of the last write attempt (or as loaded)
    // The last good copy's check value where it differs from the file's: a
    // flipped byte leaves a check value well formed, so the two cannot tell
    // which one is damaged.  All zero otherwise.
    PasswordVerifier lastGoodVerifier_ = {};
    bool saveFailureShown_ = false;
    std::vector<Outcome> said_;

    // An older-form password that could not be turned into a verifier: it
    // stays in force, and the file keeps the older form until a run converts it.
    bool oldPasswordInForce_ = false;
    char oldPasswordField_[9] = {};  // as stored (scrambled)
};
