/*
 * Loads the options record at start-up, keeps it in one process-wide object and writes it back
 * through a replacing file, with a second copy beside it. Reading goes from DATAFILEINPUT to
 * DecodeOptionsImage and on to ChooseOptionsStart, which settles what the program begins with.
 * Saving goes from PrepareForSave to WriteStoredForm, which scrambles a copy so that the record in
 * memory stays plain. Messages for the user gather in said_ until a free function hands them over.
 * LoadOptions has to come first, since it sets the path and the state that later changes are
 * measured against.
 */
#include "storage/options_file.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/dates.h"
#include "storage/app_paths.h"
#include "storage/options_init.h"
#include "storage/password_verifier.h"
#include "storage/log.h"
#include "storage/open_retry_win.h"
#include "storage/options_image.h"
#include "storage/options_recovery.h"
#include "storage/options_save_failure_win.h"
#include "storage/read_only_media.h"
#include "storage/recent_path.h"
#include "win_base/wide_path.h"
#include "win_base/windows_error_text.h"

namespace {
OPTIONS_INIT g_Options;

// Errors of the path itself, never of the file's contents.
bool IsPathError(DWORD error) {
    return error == ERROR_INVALID_NAME || error == ERROR_BAD_PATHNAME || error == ERROR_FILENAME_EXCED_RANGE ||
           error == ERROR_DIRECTORY || error == ERROR_INVALID_DRIVE || error == ERROR_BAD_NETPATH ||
           error == ERROR_BAD_NET_NAME;
}

std::string WindowsErrorText(DWORD error) {
    std::string words = WindowsErrorWords(error);
    return "Windows says: " + (words.empty() ? "error " + std::to_string(error) : words) + " (" +
           std::to_string(error) + ")";
}
}  // namespace

OPTIONS_INIT& Options() { return g_Options; }
OptionsRecord& OptionsData() { return g_Options.record; }

// Mode 0 writes through output_, mode 1 reads an existing file with retries, and other modes open
// or create without asking for access rights. A failed open leaves its reason in openError, by
// which LoadOptions tells a missing, held or refused file apart.
DATAFILEBASE::DATAFILEBASE(const char* filePath, int fileMode)
    : path(new char[OptionsPathSize]()), mode(fileMode) {
    access = mode == 0 ? GENERIC_WRITE : mode == 1 ? GENERIC_READ : 0;
    disposition = mode == 0 ? CREATE_ALWAYS : mode == 1 ? OPEN_EXISTING : OPEN_ALWAYS;
    // A path that does not fit is refused: nothing is opened under a cut name.
    if (!CopyToBuffer(path, OptionsPathSize, filePath)) return;
    // A read-only attribute would refuse the later write or replace, so it is cleared first. For a
    // file that does not exist yet the call fails, which is only logged.
    if (!SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL))
        LogMessage("DATAFILEBASE::DATAFILEBASE: SetFileAttributes: error %i", static_cast<int>(GetLastError()));
    if (mode == 0) {
        if (output_.Create(path, access, share)) handle = output_.Handle();
        else openError = GetLastError();
    } else {
        handle = mode == 1 ? OpenExistingRetrying(path, access, share)
                           : CreateFileW(WidePath(path).c_str(), access, share, nullptr, disposition,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) openError = GetLastError();
    }
}

DATAFILEBASE::~DATAFILEBASE() {
    Close();
    delete[] path;
}

// In mode 0 the handle is borrowed from output_, so it is given up through Abandon and not
// CloseHandle. May be called again: after an early Close the destructor's call finds no handle and
// does nothing.
void DATAFILEBASE::Close() {
    if (handle == INVALID_HANDLE_VALUE) return;
    if (mode == 0) output_.Abandon();
    else CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

bool DATAFILEOUTPUT::Write(const void* buffer, DWORD count) {
    if (handle == INVALID_HANDLE_VALUE) return false;
    bytesWritten = 0;
    BOOL ok = StorageWriteFile(handle, buffer, count, &bytesWritten);
    if (!ok || bytesWritten != count) {
        // A write that succeeds but comes up short sets no Windows error, so one is chosen for it:
        // 900 bytes asked and 400 written gives ERROR_HANDLE_DISK_FULL.
        writeError = ok ? ERROR_HANDLE_DISK_FULL : GetLastError();
        if (!quiet) {
            failure = Outcome::Say("An error occured while trying to write to the file.", "Error: DATAFILEOUTPUT::Write");
            failure.withoutOwner = true;
            failure.withoutIcon = true;
        }
        return false;
    }
    return true;
}

bool DATAFILEOUTPUT::Commit() {
    if (handle == INVALID_HANDLE_VALUE || mode != 0) return false;
    // Cleared before the commit so that the destructor's Close has nothing to abandon.
    // WriteStoredForm reads GetLastError right after a false return, so nothing may come between.
    handle = INVALID_HANDLE_VALUE;
    return output_.Commit();
}

// Gives the whole file or 0, and 0 alone does not say why. An empty or too large file leaves
// readFailed false and later decodes as Unusable; a failed or short read sets it, which makes
// Unreadable true.
DWORD DATAFILEINPUT::Read(void* buffer, DWORD capacity) {
    if (handle == INVALID_HANDLE_VALUE) {
        LogMessage("DATAFILEINPUT::INVALID_HANDLE_VALUE %i", -1);
        return 0;
    }
    fileSize = GetFileSize(handle, nullptr);
    if (fileSize == 0 || fileSize == INVALID_FILE_SIZE || fileSize > capacity) {
        Close();
        return 0;
    }
    DWORD got = 0;
    BOOL ok = ReadFile(handle, buffer, fileSize, &got, nullptr);
    if (ok && got == 0) {
        Close();
        LogMessage("DATAFILEINPUT::Read: Error loading the file. Passed the end of the file.");
        return 0;
    }
    if (!ok || got != fileSize) {
        readFailed = true;
        Close();
        LogMessage("DATAFILEINPUT::Read: Error loading the Log file. Did not load all of the data.");
        return 0;
    }
    return got;
}

bool DATAFILEINPUT::Unreadable() const {
    // Only a held file is waited for and refused; a missing one (or anything
    // else in its place) is replaced by defaults as before.
    return readFailed || IsSharingError(openError);
}

OPTIONS_INIT::~OPTIONS_INIT() { delete[] optionsPath; }

namespace {
// Makes the options folder when it is not there (removed while Tillory ran,
// or it could not be made at start).  0, or why it cannot be used.
DWORD EnsureOptionsFolder(const std::string& optionsPath) {
    // For "C:\Data\Options.dta" the folder is "C:\Data". Only this last level is made:
    // CreateDirectoryW fails when the parent is missing, and that error is returned.
    size_t cut = optionsPath.find_last_of('\\');
    if (cut == std::string::npos || cut == 0) return 0;
    std::string folder = optionsPath.substr(0, cut);
    DWORD attributes = GetFileAttributesW(WidePath(folder).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : OptionsFolderIsAFile;
    if (CreateDirectoryW(WidePath(folder).c_str(), nullptr)) return 0;
    DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS ? 0 : error;
}

// The last good copy: the same bytes through the same replace.  Its failure
// leaves the older copy and is only logged: the settings themselves are saved.
void WriteLastGoodCopy(const std::string& optionsPath, const void* bytes, DWORD size) {
    std::string path = LastGoodOptionsPath(optionsPath);
    ReplacingFile copy;
    DWORD written = 0;
    // The order of the chain matters: Commit is reached only after all the bytes are written, so a
    // short write does not take the place of the older copy.
    bool done = copy.Create(path, GENERIC_WRITE, 0) && StorageWriteFile(copy.Handle(), bytes, size, &written) &&
                written == size && copy.Commit();
    if (!done) LogMessage("OPTIONS_INIT: cannot write %s, error %lu", path.c_str(), GetLastError());
}

// Under Wine a replace over a file another program holds says "access
// denied"; a look at the file tells the two apart.
DWORD ReplaceError(const char* target, DWORD error) {
    if (error != ERROR_ACCESS_DENIED) return error;
    // The probe shares everything, so a sharing refusal here comes from the other program's own
    // hold. When the probe opens, or fails for another reason, the first error stands.
    HANDLE file =
        CreateFileW(WidePath(target).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return error;
    }
    DWORD probe = GetLastError();
    return IsSharingError(probe) ? probe : error;
}

bool SameSettings(const OptionsRecord& a, const OptionsRecord& b) {
    // exitShowState is left out because PrepareForSave copies it from showState. A setting added
    // to the record must be added here too, or SaveChangedOptions will not notice that it changed.
    return a.dateFormat == b.dateFormat && a.showState == b.showState && a.left == b.left && a.top == b.top &&
           a.width == b.width && a.height == b.height &&
           std::memcmp(a.mostRecent, b.mostRecent, sizeof a.mostRecent) == 0 &&
           std::memcmp(&a.passwordVerifier, &b.passwordVerifier, sizeof a.passwordVerifier) == 0;
}
}  // namespace

// Returns false with error 0 when there is no path or the media is read-only, and WriteAndReport
// then stays silent. Read error only after a false return.
bool OPTIONS_INIT::WriteStoredForm(DWORD& error) {
    error = 0;
    // Noted before the write is tried, so a failing write is not repeated after every command:
    // SaveChangedOptions waits until a setting differs from this attempt.
    lastAttempt_ = record;
    if (!optionsPath || !optionsPath[0] || OnReadOnlyMedia()) return false;
    error = EnsureOptionsFolder(optionsPath);
    if (error) return false;
    OptionsRecord stored = record;
    std::memset(stored.password, 0, sizeof stored.password);
    // The tail gets new filler on each call, so the field is scrambled once and both files receive
    // the same bytes.
    ScrambleMostRecent(stored.mostRecent);
    DWORD size = sizeof stored;
    // While the old password could not be turned into a verifier, its scrambled bytes go back to
    // disk in the shorter old form. The next start then decodes OldForm from the size and tries
    // the conversion again.
    if (oldPasswordInForce_) {
        std::memcpy(stored.password, oldPasswordField_, sizeof stored.password);
        size = OptionsOldFormSize;
    }
    bool written = false;
    {
        DATAFILEOUTPUT out(optionsPath, 0);
        out.quiet = saveFailureShown_;
        if (!out.IsOpen()) error = out.openError;
        else if (!out.Write(&stored, size)) {
            error = out.writeError;
            if (!out.failure.ok) said_.push_back(out.failure);
        }
        else if (!(written = out.Commit())) error = ReplaceError(optionsPath, GetLastError());
    }
    // While the last good copy holds a check value the file may have lost, it
    // is kept as it is.
    if (written && !IsPasswordVerifierSet(lastGoodVerifier_)) WriteLastGoodCopy(optionsPath, &stored, size);
    else if (!error) error = ERROR_GEN_FAILURE;
    SecureZeroMemory(stored.password, sizeof stored.password);
    if (written) saveFailureShown_ = false;
    return written;
}

void OPTIONS_INIT::ReportSaveFailure(DWORD error, bool atExit) {
    LogMessage("OPTIONS_INIT: cannot save the options, error %lu", error);
    if (saveFailureShown_) return;
    saveFailureShown_ = true;
    std::string text = SettingsNotSavedText(optionsPath, error, atExit);
    Outcome notSaved = Outcome::SayUtf8(text, "Settings Not Saved");
    notSaved.withoutOwner = atExit;  // the main window is going
    said_.push_back(notSaved);
}

void OPTIONS_INIT::WriteAndReport(bool atExit) {
    DWORD error = 0;
    if (!WriteStoredForm(error) && error) ReportSaveFailure(error, atExit);
}

DecodedOptions OPTIONS_INIT::ReadLastGoodCopy(const char* dataFolderPath, bool& unreadable) const {
    unsigned char image[sizeof(OptionsRecord)] = {};
    std::string path = LastGoodOptionsPath(optionsPath);
    DATAFILEINPUT in(path.c_str());
    DWORD size = in.Read(image, sizeof image);
    unreadable = in.Unreadable();
    DecodedOptions copy = DecodeOptionsImage(image, size, dataFolderPath, PasswordIterationsForNewVerifiers());
    SecureZeroMemory(image, sizeof image);
    return copy;
}

// Reads and decodes the file, turns away a refused path, fetches the last good copy if needed and
// stops when either is held. Only then does it choose the start, settle the password and write
// what has to be put right. A false return leaves record untouched, so nothing may be saved after
// it.
bool OPTIONS_INIT::LoadOptions(const char* optionsFilePath, const char* dataFolderPath) {
    if (!optionsPath) optionsPath = new char[OptionsPathSize];
    CopyToBuffer(optionsPath, OptionsPathSize, optionsFilePath);
    saveFailureShown_ = false;

    unsigned char image[sizeof(OptionsRecord)] = {};
    DATAFILEINPUT in(optionsPath);
    DWORD size = in.Read(image, sizeof image);
    // Only a file that is not there means a fresh start (or a reset by
    // deleting it); an empty one is what a torn write leaves.
    bool missing = in.openError == ERROR_FILE_NOT_FOUND || in.openError == ERROR_PATH_NOT_FOUND;
    DecodedOptions file = DecodeOptionsImage(image, size, dataFolderPath, PasswordIterationsForNewVerifiers());
    SecureZeroMemory(image, sizeof image);
    bool unreadable = in.Unreadable();
    // Closed by hand because in stays in scope to the end, while WriteAndReport below replaces
    // this very file. openError can still be read afterwards.
    in.Close();
    if (IsPathError(in.openError)) {
        // Not the file's fault, and nothing in this folder can be kept.
        LogMessage("OPTIONS_INIT::LoadOptions: the path is refused, error %lu", in.openError);
        said_.push_back(Outcome::SayUtf8("Tillory cannot use the folder it was started from:\n" +
                                             std::string(optionsPath) + "\n" + WindowsErrorText(in.openError) +
                                             "\n\nMove Tillory to another folder and start it again.",
                                         "Tillory"));
        return false;
    }
    DecodedOptions lastGood;
    std::string heldPath = optionsPath;
    if (!unreadable && NeedsLastGoodCopy(missing, file)) {
        lastGood = ReadLastGoodCopy(dataFolderPath, unreadable);
        heldPath = LastGoodOptionsPath(optionsPath);
    }
    if (unreadable) {
        // Defaults now would start without the password check and, at exit,
        // write over the password, the date format and the recent account.
        LogMessage("OPTIONS_INIT::LoadOptions: cannot read %s", heldPath.c_str());
        std::string text = "Tillory cannot read its options file " + heldPath +
                           " because another program is using it.\n"
                           "Close that program or wait a moment, then start Tillory again.";
        said_.push_back(Outcome::SayUtf8(text, "Options File Error"));
        return false;
    }
    OptionsStart start = ChooseOptionsStart(missing, file, lastGood);
    // The plain passwords in both decoded copies are wiped once the start is chosen; start carries
    // what is still needed and is wiped further down.
    for (std::string* text : {&file.oldPassword, &lastGood.oldPassword})
        if (!text->empty()) SecureZeroMemory(&(*text)[0], text->size());

    ForgetOldPassword();
    record = start.record;
    bool write = start.Rewrite();
    if (start.damaged) LogMessage("OPTIONS_INIT::LoadOptions: damaged options file");
    if (start.fresh || start.allReset) {
        g_Date.SetFormat(0);
        record.dateFormat = g_Date.m_DateFormat;
    } else {
        bool converted = true;
        // An old-form file without a password counts as converted and is rewritten in the new
        // form, as is one whose password became a verifier. If making the verifier fails, the
        // scrambled bytes are kept and VerifyPassword compares with them.
        if (start.oldForm && !start.oldPassword.empty()) {
            converted = MakePasswordVerifier(start.oldPassword.c_str(), record.passwordVerifier);
            oldPasswordInForce_ = !converted;
            if (!converted) std::memcpy(oldPasswordField_, start.oldPasswordField, sizeof oldPasswordField_);
        }
        LogMessage("OPTIONS_INIT::LoadOptions: Most Recent: %s", start.storedRecent.c_str());
        g_Date.SetFormat(record.dateFormat);
        // No copy of the scrambled password may stay on disk; but a password
        // that could not be turned into a verifier must not be dropped.
        if (start.oldForm && converted) write = true;
    }
    std::memset(&lastGoodVerifier_, 0, sizeof lastGoodVerifier_);
    // A sound file may still hold another verifier than the copy. The copy's is then remembered:
    // VerifyPassword accepts it as a second choice, and WriteStoredForm leaves the copy alone
    // meanwhile.
    if (!start.fresh && !start.damaged && !start.oldForm && IsPasswordVerifierSet(record.passwordVerifier)) {
        bool held = false;  // a copy that cannot be read now adds nothing: no reason to stop the start
        DecodedOptions copy = ReadLastGoodCopy(dataFolderPath, held);
        const PasswordVerifier& other = copy.record.passwordVerifier;
        if (copy.kind != OptionsImageKind::Unusable && copy.passwordIntact && IsPasswordVerifierSet(other) &&
            std::memcmp(&other, &record.passwordVerifier, sizeof other) != 0)
            lastGoodVerifier_ = other;
    }
    if (!start.oldPassword.empty()) SecureZeroMemory(&start.oldPassword[0], start.oldPassword.size());
    SecureZeroMemory(start.oldPasswordField, sizeof start.oldPasswordField);
    lastAttempt_ = record;

    std::string said = OptionsStartText(start, optionsPath);
    if (!said.empty()) said_.push_back(Outcome::SayUtf8(said, "Options File"));  // it names the path
    if (write) WriteAndReport(false);
    return true;
}

void OPTIONS_INIT::PrepareForSave(const char* accountPath) {
    record.exitShowState = record.showState;
    // Only a path longer than 3 characters becomes the recent account, and an empty one clears it.
    // A path of 1 to 3 characters, such as "C:\", leaves the earlier account in place.
    size_t length = strnlen(accountPath, PathBufferSize);
    if (length > 3)
        CopyToBuffer(record.mostRecent, OptionsPathSize,
                     StoredRecentPath(std::string(accountPath, length), BaseFolderPath, ShortPathForm(accountPath))
                         .c_str());
    else if (length == 0) std::memset(record.mostRecent, 0, sizeof record.mostRecent);
    record.signature = -3;
    record.dateFormat = g_Date.m_DateFormat;
}

// Writes even when nothing changed, so a save that failed earlier gets one more try at exit.
void OPTIONS_INIT::SaveOptions(const char* accountPath) {
    PrepareForSave(accountPath);
    WriteAndReport(true);
}

void OPTIONS_INIT::SaveChangedOptions(const char* accountPath) {
    if (!optionsPath) return;
    PrepareForSave(accountPath);
    if (SameSettings(record, lastAttempt_)) return;
    WriteAndReport(false);
}

void OPTIONS_INIT::ForgetOldPassword() {
    SecureZeroMemory(oldPasswordField_, sizeof oldPasswordField_);
    oldPasswordInForce_ = false;
}

// The new verifier is made first, so a failure returns before the old password is forgotten. The
// copy's verifier is dropped as well, because VerifyPassword could otherwise go on accepting an
// earlier password.
bool OPTIONS_INIT::SetPasswordVerifier(const char* text) {
    if (!MakePasswordVerifier(text, record.passwordVerifier)) return false;
    ForgetOldPassword();
    std::memset(&lastGoodVerifier_, 0, sizeof lastGoodVerifier_);
    return true;
}

bool OPTIONS_INIT::StorePasswordVerifier(const char* text) {
    // SetPasswordVerifier wipes the old field and changes the verifier before the write is tried,
    // so these values are put aside first, to be restored when the write fails.
    PasswordVerifier before = record.passwordVerifier;
    bool oldInForce = oldPasswordInForce_;
    char oldField[sizeof oldPasswordField_];
    std::memcpy(oldField, oldPasswordField_, sizeof oldField);
    OptionsRecord attemptBefore = lastAttempt_;
    DWORD error = 0;
    // Its caller says when this write fails, and the old password stays: no
    // change is left for the next save to find.
    bool stored = SetPasswordVerifier(text) && WriteStoredForm(error);
    if (!stored) {
        lastAttempt_ = attemptBefore;
        record.passwordVerifier = before;
        oldPasswordInForce_ = oldInForce;
        std::memcpy(oldPasswordField_, oldField, sizeof oldField);
    }
    SecureZeroMemory(oldField, sizeof oldField);
    return stored;
}

bool OPTIONS_INIT::VerifyPassword(const char* text) {
    if (oldPasswordInForce_) {
        std::string old = UnscrambleOldPassword(oldPasswordField_);
        bool same = text && !old.empty() && old == text;
        if (!old.empty()) SecureZeroMemory(&old[0], old.size());
        return same;
    }
    if (CheckPasswordVerifier(record.passwordVerifier, text)) return true;
    if (!IsPasswordVerifierSet(lastGoodVerifier_) || !CheckPasswordVerifier(lastGoodVerifier_, text)) return false;
    record.passwordVerifier = lastGoodVerifier_;
    // Cleared before the write, since WriteStoredForm refreshes the last good copy only while this
    // is unset. When the write works, the verifier that matched goes to both files.
    std::memset(&lastGoodVerifier_, 0, sizeof lastGoodVerifier_);
    WriteAndReport(false);
    return true;
}

bool OPTIONS_INIT::HasPasswordSet() const {
    return oldPasswordInForce_ || IsPasswordVerifierSet(record.passwordVerifier);
}

void OPTIONS_INIT::NoteShowState(unsigned sizeType) {
    // Only 2 and 0 change the state, to 3 and 1, the two values DecodeOptionsImage accepts. With
    // another size type the last state is kept.
    if (sizeType == 2) record.showState = 3;
    if (sizeType == 0) record.showState = 1;
}

bool ReadOptions(const char* optionsFilePath, const char* dataFolderPath, std::vector<Outcome>& said) {
    bool loaded = g_Options.LoadOptions(optionsFilePath, dataFolderPath);
    said = g_Options.TakeMessages();
    return loaded;
}
void WriteOptions(const char* accountPath, std::vector<Outcome>& said) {
    g_Options.SaveOptions(accountPath);
    said = g_Options.TakeMessages();
}
void WriteChangedOptions(const char* accountPath, std::vector<Outcome>& said) {
    g_Options.SaveChangedOptions(accountPath);
    said = g_Options.TakeMessages();
}
bool SetPasswordVerifier(const char* text) { return g_Options.SetPasswordVerifier(text); }
bool WritePasswordVerifier(const char* text, std::vector<Outcome>& said) {
    bool stored = g_Options.StorePasswordVerifier(text);
    said = g_Options.TakeMessages();
    return stored;
}
bool CheckPassword(const char* text, std::vector<Outcome>& said) {
    bool right = g_Options.VerifyPassword(text);
    // Even a check can leave messages: VerifyPassword may write the file, and that write may fail.
    said = g_Options.TakeMessages();
    return right;
}
bool HasPasswordSet() { return g_Options.HasPasswordSet(); }
void NoteShowState(unsigned sizeType) { g_Options.NoteShowState(sizeType); }
