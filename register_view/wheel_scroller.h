#pragma once
// Turns wheel deltas into grid steps: the part of a notch not yet used is
// kept, and the grid moves one row per event whatever the system setting.
class WheelScroller {
public:
    // Reads the system's lines per notch (SPI_GETWHEELSCROLLLINES).
    WheelScroller();
    // For tests: a known setting; settingRead false means the read failed.
    WheelScroller(bool settingRead, unsigned linesPerNotch);

    // Signed steps for one wheel message: > 0 down, < 0 up, 0 nothing yet.
    int Steps(int delta);
    int Remainder() const { return remainder_; }
    int LinesPerNotch() const { return linesPerNotch_; }

    static constexpr int PageSize = 18;
    static constexpr int NotchDelta = 120;

private:
    void Init(bool settingRead, unsigned linesPerNotch);

    int remainder_ = 0;
    bool settingRead_ = false;
    int linesPerNotch_ = 3;
};
