/*
 * Turns the numeric codes of the storage exceptions into log text. A handler can call ReportError
 * through ExceptionBase; the override sends its class header and then the message for its code to
 * the reporter. Both go out at level 0, so they carry no severity line.
 */
#include "storage/errors.h"

#include "storage/log.h"

void ErrorReporter::Report(const std::string& text, int level) {
    switch (level) {
    case 1: LogMessage("Warning: "); break;
    case 2: LogMessage("ERROR: "); break;
    case 3: LogMessage("FATAL ERROR: "); break;
    default: break;
    }
    // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
    // stands.
    LogMessage("%s", text.c_str());
}

const char* ExceptionsSerializer::Header() { return "ExceptionsSerializer Error: "; }
// A code outside the list still yields a text, so ReportError can pass the result on without a
// null test.
const char* ExceptionsSerializer::MessageFor(int code) {
    switch (code) {
    case 0: return "Serializer: File not found.";
    case 1: return "Serializer: WriteFile was not successful.";
    case 2: return "Serializer: Number of bytes written not correct.";
    default: return "Serializer unknown problem,";
    }
}
void ExceptionsSerializer::ReportError(IErrorReporter& reporter) const {
    reporter.Report(Header(), 0);
    reporter.Report(MessageFor(code), 0);
}

const char* ExceptionsDeSerializer::Header() { return "DeSerializerExceptions Error: "; }
const char* ExceptionsDeSerializer::MessageFor(int code) {
    switch (code) {
    case 0: return "DeSerializer: File not found.";
    case 1: return "DeSerializer: Invalid file size.";
    case 2: return "DeSerializer: ReadFile not successful.";
    case 3: return "DeSerializer: Number of bytes read is not correct.";
    case 4: return "DeSerializer: Boolean value read is corrupted.";
    // This code has a name because LoadSaved tests for it: a file in use must not be overwritten
    // as a damaged one would be.
    case DeSerializerFileInUse: return "DeSerializer: File is in use by another program.";
    default: return "Serializer unknown problem,";
    }
}
void ExceptionsDeSerializer::ReportError(IErrorReporter& reporter) const {
    reporter.Report(Header(), 0);
    reporter.Report(MessageFor(code), 0);
}

const char* ExceptionsAcctInfoCreditCard::Header() { return "ExceptionsInitialization Error: "; }
const char* ExceptionsAcctInfoCreditCard::MessageFor(int code) {
    switch (code) {
    case 0: return "Initialization: Version type is incorrect.";
    case 1: return "Initialization: Version number is incorrect.";
    default: return "Initialization class unknown problem,";
    }
}
void ExceptionsAcctInfoCreditCard::ReportError(IErrorReporter& reporter) const {
    reporter.Report(Header(), 0);
    reporter.Report(MessageFor(code), 0);
}
