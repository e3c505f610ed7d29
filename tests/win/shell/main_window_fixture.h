#pragma once
// Creates the real main window for one test and takes it down again, eating
// the quit message its destruction posts so later modal loops keep running.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "storage/options_file.h"
#include "win/support/message_pump.h"
#include "win/support/remove_tree.h"

// A folder of its own under the temp folder, removed with its files at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return path_; }  // ends with "\"
private:
    std::string path_;
};


// One child window as CreateWindowEx was asked for it (edit controls change
// their own style afterwards, so the request is what shows the layout).
struct CreatedChild {
    std::string className;
    std::string text;
    DWORD style, exStyle;
    int id, x, y, width, height;
};

class MainWindowTest : public testing::Test {
public:
    // The control's rectangle in the main window's client coordinates.
    static RECT ClientRectOf(HWND control);

protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window at the stored options; the first paint's account
    // choice is left out unless a test asks for it.
    HWND Create(int exitShowState = 1, bool skipFirstPaint = true);
    void Destroy();

    // Records WM_COMMAND ids reaching the main window and swallows them.
    void RecordCommands();
    std::vector<int> commands;
    // The main window's children in the order of their creation.
    std::vector<CreatedChild> created;

    TempFolder temp;
    HWND window = nullptr;
    RECT storedPlace = {0, 0, 800, 600};  // the options' rectangle Create starts from
};
