#pragma once
// The persistent account-info record behind the side file.
#include <string>

#include "storage/acct_info.h"
#include "storage/serializer.h"

class Initialization {
public:
    virtual void Serialize(ISerializer& out) = 0;
    virtual void DeSerialize(IDeSerializer& in) = 0;

protected:
    ~Initialization() = default;
};

class AcctInfoCreditCard : public Initialization {
public:
    explicit AcctInfoCreditCard(AcctInfoTexts& texts) : texts_(texts) {}
    void Serialize(ISerializer& out) override;
    void DeSerialize(IDeSerializer& in) override;
    virtual ~AcctInfoCreditCard() = default;
    // Both take the account path; the side-file path is derived from it.
    virtual bool Save(const std::string& accountPath);
    virtual void LoadSaved(const std::string& accountPath);

    static const char* const VersionText;
    static const int ms_VersionNumber;
    std::string path;
    AcctInfoLoad loaded;  // what the last LoadSaved found

private:
    AcctInfoTexts& texts_;
};
