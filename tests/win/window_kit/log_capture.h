#pragma once
// Switches the diagnostic log on into a fresh temporary file while it lives.
#include <string>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::string Text() const;

private:
    std::string path_;
    std::string savedPath_;
};
