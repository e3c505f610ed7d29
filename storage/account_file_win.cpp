/*
 * Reads and writes account files through one shared DataFile, which buffers the data and remembers
 * the last error for the caller's message. Loading takes in the whole file, decodes it into the
 * ledger and clears up what an interrupted save left behind. Saving writes a temporary in full,
 * checks that the old file can be replaced, takes the day's backup and only then puts the new file
 * in place. These steps must keep their order, because the backup copies the old file while it is
 * still there. DataFile holds one file at a time, so its error or read failure has to be fetched
 * before its next use.
 */
#include "storage/account_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/register.h"
#include "storage/account_backup.h"
#include "storage/app_paths.h"
#include "storage/account_image.h"
#include "storage/acct_info.h"
#include "storage/acct_info_unchanged_win.h"
#include "storage/data_file_win.h"
#include "storage/log.h"
#include "storage/open_retry_win.h"
#include "storage/whole_file_win.h"
#include "storage/read_only_media.h"
#include "storage/replace_file.h"
#include "storage/save_failure_win.h"
#include "storage/set_aside_message.h"
#include "win_base/wide_path.h"

namespace {
constexpr size_t ChunkSize = 1 << 20;  // whole records: 8192 of them
}  // namespace

// Built on first use and shared by all the functions below, so one of them must finish with its
// file before another opens one.
DataFile& TheDataFile() {
    static DataFile file;
    return file;
}

DataFile::DataFile() : m_Path(new char[DataFilePathSize]()) {}

DataFile::~DataFile() {
    AbandonFile();
    if (m_hFile) CloseHandle(m_hFile);
    delete[] m_Path;
}

// The terminator needs a place too, so the longest path accepted is DataFilePathSize - 1
// characters. A longer one leaves m_Path empty, not cut short, so that no other file can be opened
// by mistake.
bool DataFile::SetPath(const char* path) {
    std::memset(m_Path, 0, DataFilePathSize);
    size_t length = std::strlen(path);
    if (length >= DataFilePathSize) return false;
    std::memcpy(m_Path, path, length);
    return true;
}

bool DataFile::OpenFileForWriting(const char* path) {
    if (m_hFile) AbandonFile();
    m_CreationDisposition = CREATE_ALWAYS;
    m_WriteFailed = false;
    m_Error = 0;
    bool fits = SetPath(path);
    bool created = fits && m_Output.Create(m_Path, m_DesiredAccess, m_ShareMode);
    if (!created) {
        // A path that is too long fails before any Windows call, so the error code is supplied
        // here.
        m_Error = fits ? GetLastError() : ERROR_FILENAME_EXCED_RANGE;
        m_hFile = nullptr;
        return false;
    }
    // The handle is borrowed from m_Output, which also finishes or abandons it. That is why the
    // writing methods clear m_hFile without calling CloseHandle.
    m_hFile = m_Output.Handle();
    m_Writing = true;
    m_Buffer.resize(ChunkSize);
    m_BufferUsed = 0;
    m_Flushed = 0;
    return true;
}

int DataFile::OpenFileForReading(const char* path) {
    if (m_hFile) CloseFile();
    m_CreationDisposition = OPEN_EXISTING;
    m_ReadFailure = Outcome::Ok();
    bool fits = SetPath(path);
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (fits && OnReadOnlyMedia()) {
        // Viewing only: the file is neither changed nor asked for write access.
        handle = CreateFileW(WidePath(m_Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    } else if (fits) {
        // A read-only attribute would make an open that asks for write access fail. A failure here
        // is just logged, as the open that follows decides the result.
        if (!SetFileAttributesW(WidePath(m_Path).c_str(), FILE_ATTRIBUTE_NORMAL))
            LogMessage("DataFile::OpenFileForReading: SetFileAttributes: error %i",
                       static_cast<int>(GetLastError()));
        handle = OpenExistingRetrying(m_Path, m_DesiredAccess, m_ShareMode);
    }
    if (handle == INVALID_HANDLE_VALUE) {
        LogMessage("DataFile::OpenFileForReading: CreateFile: m_hFile %i, error %i\n%s", -1,
                   static_cast<int>(fits ? GetLastError() : ERROR_FILENAME_EXCED_RANGE), path);
        // CreateFileW reports failure with INVALID_HANDLE_VALUE, but the other methods test for
        // null, so null has to stand for no open file.
        m_hFile = nullptr;
        char text[1024];
        std::snprintf(text, sizeof text, "Unable to open account %s.", path);
        m_ReadFailure = Outcome::SayUtf8(text, "File Read Error");
        return 0;
    }
    m_hFile = handle;
    m_Writing = false;
    m_Buffer.resize(ChunkSize);
    m_ReadPos = m_ReadEnd = 0;
    return 1;
}

// Once a write has failed, m_WriteFailed stays set until the next OpenFileForWriting, so later
// calls return false even with an empty buffer. The buffer counts as used up after a failure too;
// the file is then to be abandoned, not retried.
bool DataFile::FlushWriteBuffer() {
    if (m_BufferUsed == 0) return !m_WriteFailed;
    DWORD written = 0;
    BOOL ok = StorageWriteFile(m_hFile, m_Buffer.data(), static_cast<DWORD>(m_BufferUsed), &written);
    if (!ok || written != m_BufferUsed) {
        // A write that took only part of its bytes found the drive full.
        m_Error = ok ? ERROR_DISK_FULL : GetLastError();
        LogMessage("DataFile::write bResult %i lpNumberOfBytesWritten %i", static_cast<int>(ok),
                   static_cast<int>(written));
        m_WriteFailed = true;
    }
    m_Flushed += m_BufferUsed;
    m_BufferUsed = 0;
    return !m_WriteFailed;
}

// Closing a file being written also puts it in place of the target, so a caller giving up must use
// AbandonFile instead. A file being read just has its handle closed, and a failure there is logged
// but not returned.
bool DataFile::CloseFile() {
    if (!m_hFile) return !m_WriteFailed;
    if (m_Writing) return FinishWriting() && PutInPlace();
    if (!CloseHandle(m_hFile))
        LogMessage("DataFile::CloseFile: nResult %i, error %i", 0, static_cast<int>(GetLastError()));
    m_hFile = nullptr;
    return true;
}

// Flushes the buffer and completes the temporary without touching the target. Afterwards DataFile
// counts as closed: further writes are refused and AbandonFile does nothing, while m_Output still
// holds what PutInPlace needs.
bool DataFile::FinishWriting() {
    if (!m_hFile || !m_Writing) return false;
    bool ok = FlushWriteBuffer();
    m_hFile = nullptr;
    m_Writing = false;
    if (!ok) {
        m_Output.Abandon();
        return false;
    }
    if (m_Output.Finish()) return true;
    m_Error = GetLastError();
    m_WriteFailed = true;
    return false;
}

// Asked before the backup is made, so that a target that cannot be replaced fails the save early.
// The error is kept for LastError, as in PutInPlace.
bool DataFile::TargetCanBeReplaced() {
    if (m_Output.TargetFree()) return true;
    m_Error = GetLastError();
    m_WriteFailed = true;
    return false;
}

bool DataFile::PutInPlace() {
    if (m_Output.Replace()) return true;
    m_Error = GetLastError();
    m_WriteFailed = true;
    return false;
}

// Drops the unfinished output and does nothing for a file open for reading. m_Error is left alone,
// so the reason can still be fetched afterwards.
void DataFile::AbandonFile() {
    if (m_Writing) {
        m_Output.Abandon();
        m_hFile = nullptr;
        m_Writing = false;
        m_BufferUsed = 0;
    }
}

bool DataFile::WriteAccountData(const ACCOUNTDATA& record) {
    if (!m_hFile || !m_Writing || m_WriteFailed) return false;
    // Flushes only when the record no longer fits: 8192 records of 128 bytes fill the 1 MiB buffer
    // exactly, and the next one sends them to disk. Records are therefore not split between two
    // writes.
    if (m_BufferUsed + sizeof record > m_Buffer.size() && !FlushWriteBuffer()) return false;
    std::memcpy(m_Buffer.data() + m_BufferUsed, &record, sizeof record);
    m_BufferUsed += sizeof record;
    return true;
}

bool DataFile::WriteRecord(const TransRecord& record) {
    if (!m_hFile || !m_Writing || m_WriteFailed) return false;
    if (m_BufferUsed + sizeof record > m_Buffer.size() && !FlushWriteBuffer()) return false;
    std::memcpy(m_Buffer.data() + m_BufferUsed, &record, sizeof record);
    m_BufferUsed += sizeof record;
    return true;
}

// Serves the request from the buffer and refills it when empty. With 40 bytes left, a 128-byte
// request takes those 40, reads on and takes the other 88. If the file ends first the result is
// false and the output is partly filled.
bool DataFile::ReadBytes(void* data, size_t size) {
    unsigned char* out = static_cast<unsigned char*>(data);
    while (size) {
        if (m_ReadPos == m_ReadEnd) {
            DWORD got = 0;
            if (!ReadFile(m_hFile, m_Buffer.data(), static_cast<DWORD>(m_Buffer.size()), &got, nullptr) ||
                got == 0)
                return false;
            m_ReadPos = 0;
            m_ReadEnd = got;
        }
        size_t n = m_ReadEnd - m_ReadPos;
        if (n > size) n = size;
        std::memcpy(out, m_Buffer.data() + m_ReadPos, n);
        m_ReadPos += n;
        out += n;
        size -= n;
    }
    return true;
}

bool DataFile::ReadAccountData(ACCOUNTDATA& record) {
    if (!m_hFile || m_Writing) return false;
    // Cleared first, so a file shorter than the header leaves zeros and not leftover memory.
    std::memset(&record, 0, sizeof record);
    return ReadBytes(&record, sizeof record);
}

bool DataFile::ReadRecord(TransRecord& record) {
    if (!m_hFile || m_Writing) return false;
    bool ok = ReadBytes(&record, sizeof record);
    // Done even after a failed read, because the fields may hold any bytes and are later used as C
    // strings.
    TerminateTextFields(record);
    return ok;
}

bool DataFile::ReadWholeFile(const char* path, std::vector<unsigned char>& image) {
    image.clear();
    if (!OpenFileForReading(path)) return false;
    LARGE_INTEGER size;
    bool sized = GetFileSizeEx(m_hFile, &size) != 0;
    // Checked before anything is read, so an oversized file is refused without taking up memory
    // for it.
    if (sized && AccountFileTooLarge(static_cast<uint64_t>(size.QuadPart))) {
        CloseFile();
        char text[1024];
        std::snprintf(text, sizeof text, "The account %s is too large to open.", path);
        m_ReadFailure = Outcome::SayUtf8(text, "File Read Error");
        return false;
    }
    bool ok = sized && ReadAllOf(m_hFile, image) == 0;
    // Logged before CloseFile, which could change the last error.
    if (!ok) LogMessage("DataFile::ReadWholeFile: error %i", static_cast<int>(GetLastError()));
    CloseFile();
    if (!ok) {
        image.clear();
        char text[1024];
        std::snprintf(text, sizeof text, "Unable to open account %s.", path);
        m_ReadFailure = Outcome::SayUtf8(text, "File Read Error");
    }
    return ok;
}

// Returns the new position, which is the header's size, or -1 on failure. Callers compare it with
// sizeof(ACCOUNTDATA).
long DataFile::MoveFilePointerPastACCOUNTDATA() {
    if (!m_hFile) {
        LogMessage("Error: DataFile::MoveFilePointerPastACCOUNTDATA: File is not open ");
        return -1;
    }
    if (m_Writing) {
        // Right after the header nothing needs to move: the next record follows it.
        if (m_BufferUsed == sizeof(ACCOUNTDATA) && !m_WriteFailed && m_Flushed == 0)
            return static_cast<long>(sizeof(ACCOUNTDATA));
        // Buffered bytes belong at the old position and must reach the file before the pointer
        // moves.
        if (!FlushWriteBuffer()) return -1;
    }
    // What was read ahead no longer matches the new position, so the next read has to refill the
    // buffer.
    m_ReadPos = m_ReadEnd = 0;
    DWORD position = SetFilePointer(m_hFile, static_cast<LONG>(sizeof(ACCOUNTDATA)), nullptr, FILE_BEGIN);
    if (position == INVALID_SET_FILE_POINTER) {
        if (m_Writing) m_Error = GetLastError();
        return -1;
    }
    return static_cast<long>(position);
}

// True for a folder of that name as well, since just the presence of attributes is tested.
bool FileExists(const char* path) { return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

bool ReadAccountFileHeader(const char* path, ACCOUNTDATA& header) {
    DataFile& file = TheDataFile();
    if (!file.OpenFileForReading(path)) return false;
    bool ok = file.ReadAccountData(header);
    file.CloseFile();
    TerminateTextFields(header);
    return ok;
}

bool WriteAccountHeaderFile(const char* path, const ACCOUNTDATA& header, std::string& failure) {
    DataFile& file = TheDataFile();
    bool ok = file.OpenFileForWriting(path) && file.WriteAccountData(header);
    // CloseFile puts the new file in place, so it is called only when the header was accepted.
    // Otherwise the output is abandoned, and LastError still holds the cause for the message.
    ok = ok ? file.CloseFile() : (file.AbandonFile(), false);
    if (!ok) failure = SaveFailureMessage(file.LastError(), path);
    return ok;
}

namespace {
// Reads without setting a message or touching the shared DataFile. The open shares nothing, so a
// temporary that is still open elsewhere is left alone.
bool ReadQuietly(const std::string& path, std::vector<unsigned char>& image) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file, &size) && !AccountFileTooLarge(static_cast<uint64_t>(size.QuadPart)) &&
              ReadAllOf(file, image) == 0;
    CloseHandle(file);
    return ok;
}

// On FAT a replace is a delete and a rename: a save cut between the two leaves
// only its complete temporary, which is put back when it loads as an account.
void RestoreFromTemporary(const char* path) {
    if (OnReadOnlyMedia() || FileExists(path)) return;
    std::string temp = TemporaryPathFor(path);
    std::vector<unsigned char> image;
    if (!ReadQuietly(temp, image)) return;
    ACCOUNTDATA header;
    // Decoding into a scratch ledger is purely a test: a temporary cut short must not take the
    // account's place, and the caller's ledger stays untouched.
    Register scratch;
    if (DecodeAccountImage(image.data(), image.size(), header, scratch) != AccountImageVerdict::Loaded) return;
    // Without the replace flag, a file that has meanwhile appeared at path is not overwritten.
    if (!MoveFileExW(WidePath(temp).c_str(), WidePath(path).c_str(), MOVEFILE_WRITE_THROUGH))
        LogMessage("RestoreFromTemporary: MoveFileEx: error %lu", GetLastError());
}

// A temporary beside a good account file is left from a save that never ended.
void RemoveStaleTemporary(const char* path) {
    if (OnReadOnlyMedia()) return;
    std::string temp = TemporaryPathFor(path);
    if (!FileExists(temp.c_str())) return;
    SetFileAttributesW(WidePath(temp).c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileW(WidePath(temp).c_str())) LogMessage("RemoveStaleTemporary: error %lu", GetLastError());
}
}  // namespace

LoadResult LoadAccount(const char* path, Account& account) {
    LoadResult result;
    // Must come before the read, which would otherwise report the account as missing although its
    // complete temporary is there.
    RestoreFromTemporary(path);
    std::vector<unsigned char> image;
    if (!TheDataFile().ReadWholeFile(path, image)) {
        result.messages.push_back(TheDataFile().ReadFailure());
        return result;
    }
    ACCOUNTDATA header;
    // Only a file that is no account is refused; records the grid cannot
    // show are set aside, said once here, and saved again as they are.
    if (DecodeAccountImage(image.data(), image.size(), header, account.ledger) != AccountImageVerdict::Loaded) {
        result.messages.push_back(
            Outcome::Say("This is not a Checkbook file or the file has been damaged.", "File Type Error"));
        return result;
    }
    if (!account.ledger.setAside.empty())
        result.messages.push_back(Outcome::Say(SetAsideMessage(account.ledger.setAside), "Tillory"));
    account.header = header;
    account.saveFailed = false;  // the ledger now holds what the file holds
    // Waits until the account file has decoded properly; before that, the temporary might be the
    // one good copy.
    RemoveStaleTemporary(path);
    result.loaded = true;
    return result;
}

namespace {
// The open account into its file.  The day's backup copy of the old file is
// taken only once the new one is whole on disk and the old one can be
// replaced: backupMissing is set when that copy was due and failed.
bool WriteAccount(DataFile& file, Account& account, bool& backupMissing) {
    Register& ledger = account.ledger;
    if (!file.OpenFileForWriting(account.path)) return false;
    bool ok = file.WriteAccountData(account.header) &&
              file.MoveFilePointerPastACCOUNTDATA() == static_cast<long>(sizeof(ACCOUNTDATA));
    for (const TransRecord& kept : ledger.setAside) {
        if (!ok) break;
        ok = file.WriteRecord(kept);
    }
    // Cleared so that the walk does not carry on from where an earlier save stopped.
    ledger.saveCursor = nullptr;
    while (ok) {
        TransNode* node = ledger.NextForSave();
        if (!node) break;
        ok = file.WriteRecord(node->record);
        // The last node ends the walk here, without another call to NextForSave; a null node above
        // covers an empty ledger.
        if (!node->next) break;
    }
    if (!ok) {
        file.AbandonFile();
        return false;
    }
    if (!file.FinishWriting() || !file.TargetCanBeReplaced()) return false;
    // A failed backup is only noted for the caller and does not stop the save.
    backupMissing = !BackUpBeforeReplace(account.path);
    if (file.PutInPlace()) return true;
    backupMissing = false;  // nothing was saved to be without its copy
    return false;
}
}  // namespace

// The messages are returned for the caller to show, in order. A missing backup can add a message
// to a save that succeeded, so success is to be read from result.saved and not from an empty list.
SaveResult SaveAccount(Account& account) {
    Register& ledger = account.ledger;
    SaveResult result;
    // Read-only media: nothing is written.  Without a change there is nothing
    // to save (a blank row dropped, say); a change is refused with the message.
    if (OnReadOnlyMedia()) {
        // Counts as saved when nothing was modified, so closing an account that was merely viewed
        // raises no question.
        result.saved = !ledger.Modified();
        if (result.saved) return result;
        result.messages.push_back(ReadOnlyRefusal());
        account.saveFailed = true;  // closing asks whether to leave without the change
        return result;
    }
    if (!ledger.accountOpen) {
        // Nothing to write, and no change worth keeping without an account.
        ledger.DiscardChanges();
        result.messages.push_back(Outcome::Say("There is no open account to save.", "File Error"));
        return result;
    }
    bool backupMissing = false;
    bool saved = WriteAccount(TheDataFile(), account, backupMissing);
    if (!saved)
        result.messages.push_back(
            Outcome::SayUtf8(SaveFailureMessage(TheDataFile().LastError(), account.path), SaveErrorCaption));
    // Not saved: the next save must really try again.
    if (saved) ledger.MarkSaved();
    else ledger.MarkModified();
    account.saveFailed = !saved;
    SaveAcctInfoIfChanged(account.path, account.info);
    if (backupMissing) {
        Outcome notice = BackupMissingNotice();
        // A notice marked ok has nothing to tell, so it is left out of the messages.
        if (!notice.ok) result.messages.push_back(notice);
    }
    result.saved = saved;
    return result;
}
