#include "storage/acct_info_win.h"

#include "core/dates.h"
#include "storage/acct_info_codec.h"
#include "storage/errors.h"
#include "storage/kept_original_win.h"
#include "storage/log.h"
#include "storage/open_retry_win.h"
#include "storage/read_only_media.h"
#include "storage/serializer_win.h"
#include "win_base/wide_path.h"

const char* const AcctInfoCreditCard::VersionText = AcctInfoVersionText;
const int AcctInfoCreditCard::ms_VersionNumber = AcctInfoVersionNumber;

void AcctInfoCreditCard::Serialize(ISerializer& out) { SerializeAcctInfo(out, texts_.strings); }

void AcctInfoCreditCard::DeSerialize(IDeSerializer& in) { DeSerializeAcctInfo(in, texts_.strings); }

namespace {
// Whether the file at path already holds exactly these bytes.
bool FileHolds(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool same = false;
    DWORD size = GetFileSize(file, nullptr);
    if (size == bytes.size()) {
        std::string stored(size, '\0');
        DWORD got = 0;
        same = (size == 0 || ReadFile(file, &stored[0], size, &got, nullptr)) && got == size && stored == bytes;
    }
    CloseHandle(file);
    return same;
}
}  // namespace

bool AcctInfoCreditCard::Save(const std::string& accountPath) {
    path = SideFilePath(accountPath);
    if (OnReadOnlyMedia()) return false;
    // Empty texts that were never read must not replace the ones on disk.
    if (texts_.unknown) return false;
    // Every save of the account saves the side file too; when it already holds
    // these very bytes, rewriting (and flushing) it would change nothing.
    try {
        MemorySerializer image;
        Serialize(image);
        DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) &&
            FileHolds(path, image.Bytes()))
            return true;
    } catch (...) {}
    try {
        Serializer out(path);
        Serialize(out);
        return out.Commit();
    } catch (...) {
        // A side file that cannot be written must not stop the account's save.
        return false;
    }
}

void AcctInfoCreditCard::LoadSaved(const std::string& accountPath) {
    path = SideFilePath(accountPath);
    loaded = AcctInfoLoad();
    for (std::string& s : texts_.strings) s.clear();
    texts_.unknown = false;
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        DWORD error = GetLastError();
        LogMessage("Initialization::LoadSaved: %s cannot be read: error %lu", path.c_str(), error);
        // A file held by another program is not a damaged one.
        if (IsSharingError(error)) {
            texts_.unknown = true;
            return;
        }
        Save(accountPath);
        return;
    }
    AcctInfoReading reading = ReadAcctInfoImage(bytes.data(), bytes.size(), texts_.strings);
    if (reading.whole) return;
    LogMessage("Initialization::LoadSaved: %s is damaged; %i texts read", path.c_str(), reading.textsRead);
    loaded.damaged = true;
    loaded.textsRead = reading.textsRead;
    // The rewrite drops what could not be read: only once the original is kept.
    loaded.kept = KeepDamagedOriginal(accountPath, KeptFile::SideFile, bytes, g_Date.TodayKey());
    if (loaded.kept.result == KeptOriginal::Kept) Save(accountPath);
    else texts_.unknown = true;
}

AcctInfoLoad LoadAcctInfo(const char* accountPath, AcctInfoTexts& texts) {
    AcctInfoCreditCard info(texts);
    info.LoadSaved(accountPath);
    return info.loaded;
}

bool SaveAcctInfo(const char* accountPath, const AcctInfoTexts& texts) {
    AcctInfoTexts copy = texts;  // a save only reads them
    AcctInfoCreditCard info(copy);
    return info.Save(accountPath);
}
