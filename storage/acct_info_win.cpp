#include "storage/acct_info_win.h"

#include "storage/acct_info_codec.h"
#include "storage/errors.h"
#include "storage/log.h"
#include "storage/serializer_win.h"

const char* const AcctInfoCreditCard::VersionText = AcctInfoVersionText;
const int AcctInfoCreditCard::ms_VersionNumber = AcctInfoVersionNumber;

void AcctInfoCreditCard::Serialize(ISerializer& out) { SerializeAcctInfo(out, g_AcctInfoStrings); }

void AcctInfoCreditCard::DeSerialize(IDeSerializer& in) { DeSerializeAcctInfo(in, g_AcctInfoStrings); }

bool AcctInfoCreditCard::Save(const std::string& accountPath) {
    path = SideFilePath(accountPath);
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
    for (std::string& s : g_AcctInfoStrings) s.clear();
    try {
        DeSerializer in(path);
        DeSerialize(in);
    } catch (ExceptionBase& e) {
        LogMessage("Initialization::LoadSaved ExceptionBase Exception caught");
        ErrorReporter reporter;
        e.ReportError(reporter);
        Save(accountPath);
    } catch (...) {
        Save(accountPath);
    }
}

void LoadAcctInfo(const char* accountPath) {
    AcctInfoCreditCard info;
    info.LoadSaved(accountPath);
}

bool SaveAcctInfo(const char* accountPath) {
    AcctInfoCreditCard info;
    return info.Save(accountPath);
}
