// The program's manifest asks for per-monitor DPI awareness (v2, with the
// older per-monitor form for Windows 8.1), so Windows never stretches it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

TEST(DpiManifest, DeclaresPerMonitorV2AwarenessWithItsFallbacks) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr) << "no manifest resource, error " << GetLastError();
    HGLOBAL loaded = LoadResource(nullptr, found);
    ASSERT_NE(loaded, nullptr);
    const std::string text(static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, found));
    EXPECT_NE(text.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
                        "PerMonitorV2, PerMonitor</dpiAwareness>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(">true/pm</dpiAware>"), std::string::npos) << text;
}
