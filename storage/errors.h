#pragma once
// The storage exceptions: thrown by value with a numeric code, caught inside
// storage code, written to the log and answered by a recovery.
#include <string>

class IErrorReporter {
public:
    virtual void Report(const std::string& text, int level) = 0;

protected:
    ~IErrorReporter() = default;
};

// Writes to the program log: level 1 "Warning: ", 2 "ERROR: ", 3 "FATAL ERROR: "
// on a line of their own before the text.
class ErrorReporter : public IErrorReporter {
public:
    void Report(const std::string& text, int level) override;
};

class ExceptionBase {
public:
    explicit ExceptionBase(int errorCode) : code(errorCode) {}
    virtual ~ExceptionBase() = default;
    virtual void ReportError(IErrorReporter& reporter) const = 0;

    int code;
};

class ExceptionsSerializer : public ExceptionBase {
public:
    using ExceptionBase::ExceptionBase;
    void ReportError(IErrorReporter& reporter) const override;
    static const char* Header();
    static const char* MessageFor(int code);
};

constexpr int DeSerializerFileInUse = 5;  // held by another program after a moment's wait

class ExceptionsDeSerializer : public ExceptionBase {
public:
    using ExceptionBase::ExceptionBase;
    void ReportError(IErrorReporter& reporter) const override;
    static const char* Header();
    static const char* MessageFor(int code);
};

class ExceptionsAcctInfoCreditCard : public ExceptionBase {
public:
    using ExceptionBase::ExceptionBase;
    void ReportError(IErrorReporter& reporter) const override;
    static const char* Header();
    static const char* MessageFor(int code);
};
