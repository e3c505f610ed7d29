#include "storage/options_file.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/dates.h"
#include "storage/app_paths.h"
#include "storage/options_init.h"
#include "storage/password_verifier.h"
#include "win_base/message_box.h"
#include "storage/log.h"
#include "storage/open_retry_win.h"
#include "storage/options_image.h"
#include "storage/read_only_media.h"
#include "storage/recent_path.h"
#include "win_base/wide_path.h"

namespace {
OPTIONS_INIT g_Options;

// Errors of the path itself, never of the file's contents.
bool IsPathError(DWORD error) {
    return error == ERROR_INVALID_NAME || error == ERROR_BAD_PATHNAME || error == ERROR_FILENAME_EXCED_RANGE ||
           error == ERROR_DIRECTORY || error == ERROR_INVALID_DRIVE || error == ERROR_BAD_NETPATH ||
           error == ERROR_BAD_NET_NAME;
}

std::string WindowsErrorText(DWORD error) {
    wchar_t* text = nullptr;
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result = length ? Utf8Text(text, length) : "";
    if (text) LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == ' '))
        result.pop_back();
    return "Windows says: " + (result.empty() ? "error " + std::to_string(error) : result) + " (" +
           std::to_string(error) + ")";
}
}  // namespace

OPTIONS_INIT& Options() { return g_Options; }
OptionsRecord& OptionsData() { return g_Options.record; }

DATAFILEBASE::DATAFILEBASE(const char* filePath, int fileMode)
    : path(new char[OptionsPathSize]()), mode(fileMode) {
    access = mode == 0 ? GENERIC_WRITE : mode == 1 ? GENERIC_READ : 0;
    disposition = mode == 0 ? CREATE_ALWAYS : mode == 1 ? OPEN_EXISTING : OPEN_ALWAYS;
    // A path that does not fit is refused: nothing is opened under a cut name.
    if (!CopyToBuffer(path, OptionsPathSize, filePath)) return;
    if (!SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL))
        LogMessage("DATAFILEBASE::DATAFILEBASE: SetFileAttributes: error %i", static_cast<int>(GetLastError()));
    if (mode == 0) {
        if (output_.Create(path, access, share)) handle = output_.Handle();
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

void DATAFILEBASE::Close() {
    if (handle == INVALID_HANDLE_VALUE) return;
    if (mode == 0) output_.Abandon();
    else CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

bool DATAFILEOUTPUT::Write(const void* buffer, DWORD count) {
    if (handle == INVALID_HANDLE_VALUE) return false;
    bytesWritten = 0;
    if (!StorageWriteFile(handle, buffer, count, &bytesWritten) || bytesWritten != count) {
        MessageBoxA(nullptr, "An error occured while trying to write to the file.", "Error: DATAFILEOUTPUT::Write",
                    MB_OK);
        return false;
    }
    return true;
}

bool DATAFILEOUTPUT::Commit() {
    if (handle == INVALID_HANDLE_VALUE || mode != 0) return false;
    handle = INVALID_HANDLE_VALUE;
    return output_.Commit();
}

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

bool OPTIONS_INIT::WriteStoredForm() {
    if (!optionsPath || OnReadOnlyMedia()) return false;
    OptionsRecord stored = record;
    std::memset(stored.password, 0, sizeof stored.password);
    ScrambleMostRecent(stored.mostRecent);
    DWORD size = sizeof stored;
    if (oldPasswordInForce_) {
        std::memcpy(stored.password, oldPasswordField_, sizeof stored.password);
        size = OptionsOldFormSize;
    }
    DATAFILEOUTPUT out(optionsPath, 0);
    bool written = out.Write(&stored, size) && out.Commit();
    SecureZeroMemory(stored.password, sizeof stored.password);
    return written;
}

bool OPTIONS_INIT::LoadOptions(const char* optionsFilePath, const char* dataFolderPath) {
    if (!optionsPath) optionsPath = new char[OptionsPathSize];
    CopyToBuffer(optionsPath, OptionsPathSize, optionsFilePath);

    unsigned char image[sizeof(OptionsRecord)] = {};
    DATAFILEINPUT in(optionsPath);
    DWORD size = in.Read(image, sizeof image);
    // Only a file that is not there (or empty) means a fresh start; one that
    // could not be opened or read whole may hold a password.
    bool missing = in.openError == ERROR_FILE_NOT_FOUND || in.openError == ERROR_PATH_NOT_FOUND ||
                   (in.openError == 0 && in.fileSize == 0);
    OptionsRecord decoded;
    std::string oldPassword, storedRecent;
    OptionsLoadKind kind =
        LoadOptionsImage(image, size, !missing, dataFolderPath, decoded, oldPassword, storedRecent);
    ForgetOldPassword();
    if (kind == OptionsLoadKind::OldForm)
        std::memcpy(oldPasswordField_, image + offsetof(OptionsRecord, password), sizeof oldPasswordField_);
    SecureZeroMemory(image, sizeof image);
    bool unreadable = in.Unreadable();
    in.Close();
    if (IsPathError(in.openError)) {
        // Not the file's fault, and nothing in this folder can be kept.
        LogMessage("OPTIONS_INIT::LoadOptions: the path is refused, error %lu", in.openError);
        ShowInfoUtf8("Tillory cannot use the folder it was started from:\n" + std::string(optionsPath) + "\n" +
                         WindowsErrorText(in.openError) + "\n\nMove Tillory to another folder and start it again.",
                     "Tillory");
        return false;
    }
    if (unreadable) {
        // Defaults now would start without the password check and, at exit,
        // write over the password, the date format and the recent account.
        LogMessage("OPTIONS_INIT::LoadOptions: cannot read the file, error %lu", in.openError);
        std::string text = std::string("Tillory cannot read its options file ") + optionsPath +
                           " because another program is using it.\n"
                           "Close that program or wait a moment, then start Tillory again.";
        ShowInfo(text.c_str(), "Options File Error");
        return false;
    }

    record = decoded;
    if (kind == OptionsLoadKind::Defaults || kind == OptionsLoadKind::Damaged) {
        if (kind == OptionsLoadKind::Damaged) LogMessage("OPTIONS_INIT::LoadOptions: damaged options file");
        g_Date.SetFormat(0);
        record.dateFormat = g_Date.m_DateFormat;
        WriteStoredForm();
        return true;
    }
    bool converted = true;
    if (kind == OptionsLoadKind::OldForm && !oldPassword.empty()) {
        converted = MakePasswordVerifier(oldPassword.c_str(), record.passwordVerifier);
        oldPasswordInForce_ = !converted;
    }
    if (converted) ForgetOldPassword();
    if (!oldPassword.empty()) SecureZeroMemory(&oldPassword[0], oldPassword.size());
    LogMessage("OPTIONS_INIT::LoadOptions: Most Recent: %s", storedRecent.c_str());
    g_Date.SetFormat(record.dateFormat);
    // No copy of the scrambled password may stay on disk; but a password that
    // could not be turned into a verifier must not be dropped from the file.
    if (kind == OptionsLoadKind::OldForm && converted) WriteStoredForm();
    return true;
}

void OPTIONS_INIT::SaveOptions() {
    record.exitShowState = record.showState;
    size_t length = strnlen(CurrentAccountPath, PathBufferSize);
    if (length > 3)
        CopyToBuffer(record.mostRecent, OptionsPathSize,
                     StoredRecentPath(std::string(CurrentAccountPath, length), BaseFolderPath,
                                      ShortPathForm(CurrentAccountPath))
                         .c_str());
    else if (length == 0) std::memset(record.mostRecent, 0, sizeof record.mostRecent);
    record.signature = -3;
    record.dateFormat = g_Date.m_DateFormat;
    WriteStoredForm();
}

void OPTIONS_INIT::ForgetOldPassword() {
    SecureZeroMemory(oldPasswordField_, sizeof oldPasswordField_);
    oldPasswordInForce_ = false;
}

bool OPTIONS_INIT::SetPasswordVerifier(const char* text) {
    if (!MakePasswordVerifier(text, record.passwordVerifier)) return false;
    ForgetOldPassword();
    return true;
}

bool OPTIONS_INIT::StorePasswordVerifier(const char* text) {
    PasswordVerifier before = record.passwordVerifier;
    bool oldInForce = oldPasswordInForce_;
    char oldField[sizeof oldPasswordField_];
    std::memcpy(oldField, oldPasswordField_, sizeof oldField);
    bool stored = SetPasswordVerifier(text) && WriteStoredForm();
    if (!stored) {
        record.passwordVerifier = before;
        oldPasswordInForce_ = oldInForce;
        std::memcpy(oldPasswordField_, oldField, sizeof oldField);
    }
    SecureZeroMemory(oldField, sizeof oldField);
    return stored;
}

bool OPTIONS_INIT::VerifyPassword(const char* text) const {
    if (oldPasswordInForce_) {
        std::string old = UnscrambleOldPassword(oldPasswordField_);
        bool same = text && !old.empty() && old == text;
        if (!old.empty()) SecureZeroMemory(&old[0], old.size());
        return same;
    }
    return CheckPasswordVerifier(record.passwordVerifier, text);
}

bool OPTIONS_INIT::HasPasswordSet() const {
    return oldPasswordInForce_ || IsPasswordVerifierSet(record.passwordVerifier);
}

bool OPTIONS_INIT::IsPasswordDamaged() const {
    return !oldPasswordInForce_ && IsPasswordVerifierDamaged(record.passwordVerifier);
}

void OPTIONS_INIT::NoteShowState(unsigned sizeType) {
    if (sizeType == 2) record.showState = 3;
    if (sizeType == 0) record.showState = 1;
}

bool LoadOptions(const char* optionsFilePath, const char* dataFolderPath) {
    return g_Options.LoadOptions(optionsFilePath, dataFolderPath);
}
void SaveOptions() { g_Options.SaveOptions(); }
bool SetPasswordVerifier(const char* text) { return g_Options.SetPasswordVerifier(text); }
bool StorePasswordVerifier(const char* text) { return g_Options.StorePasswordVerifier(text); }
bool IsPasswordDamaged() { return g_Options.IsPasswordDamaged(); }
bool VerifyPassword(const char* text) { return g_Options.VerifyPassword(text); }
bool HasPasswordSet() { return g_Options.HasPasswordSet(); }
void NoteShowState(unsigned sizeType) { g_Options.NoteShowState(sizeType); }
