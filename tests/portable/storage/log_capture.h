#pragma once
// Switches the program log on into a private file for one test and reads the
// lines back (without their time stamps).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "storage/log.h"

class LogCapture {
public:
    LogCapture() {
        // Test programs run side by side and share one temporary folder under
        // Wine: the name must differ between processes, not only within one.
        static int serial = 0;
        static const long long processToken =
            std::chrono::steady_clock::now().time_since_epoch().count() ^ reinterpret_cast<long long>(&serial);
        path_ = (std::filesystem::temp_directory_path() /
                 ("tillory_log_" + std::to_string(processToken) + "_" + std::to_string(serial++) + ".txt"))
                    .string();
        std::remove(path_.c_str());
        previousPath_ = LogFilePath();
        SetLogFilePath(path_);
        SetLoggingEnabled(true);
        ResetLogTimeBase();
    }
    ~LogCapture() {
        SetLoggingEnabled(false);
        SetLogFilePath(previousPath_);
        std::remove(path_.c_str());
    }
    // The raw file content, CR LF pairs as stored.
    std::string Raw() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Each line's text after its "stamp:\t" prefix.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        std::string raw = Raw(), line;
        std::stringstream s(raw);
        while (std::getline(s, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            size_t tab = line.find(":\t");
            out.push_back(tab == std::string::npos ? line : line.substr(tab + 2));
        }
        return out;
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previousPath_;
};
