#pragma once
// A temporary program folder with CKdata and CKoptions, the real main window
// (with its grid) created once per test program, and helpers to write and
// read account files.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/trans_record.h"
#include "storage/account_data.h"
#include "win/support/dialog_answerer.h"

struct TestTransaction {
    const char* dateKey;  // yyyymmdd
    double payment;
    double deposit;
    bool reconciled;
    const char* description;
};

class WorkflowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string DataPath(const std::string& fileName);
    static ACCOUNTDATA MakeHeader(const char* name);
    // Writes an account file: the header and the transactions, byte for byte.
    static void WriteAccount(const std::string& fileName, const char* name,
                             const std::vector<TestTransaction>& transactions = {});
    static void WriteRaw(const std::string& fileName, const std::string& bytes);
    static std::string ReadRaw(const std::string& fileName);
    static bool Exists(const std::string& fileName);
    static std::string WindowTitle();
    static std::string ControlText(int id);
    // Opens an account file directly, as Open Most Recently Used does.
    static void OpenFile(const std::string& fileName);
    // True (and removes it) when the quit request reached the main window.
    static bool QuitWasRequested();
    static void SetPassword(const char* text);

    DialogAnswerer answers;
};

// Dialog handlers for DialogAnswerer.
std::function<void(HWND)> ClickButton(int id);
std::function<void(HWND)> TypeAndClick(int editId, const std::string& text, int id);
// Runs handler once the dialog is active and its modal loop is running.
std::function<void(HWND)> OnceActive(std::function<void(HWND)> handler);
