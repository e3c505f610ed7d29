#pragma once
#include <cstdint>

// Every key, click, wheel turn and scroll action reaches the grid as one event.
enum GridEventKind : int32_t { GridEventPointer = 1, GridEventKey = 2, GridEventInsertDate = 5 };
enum GridEventAction : int32_t { GridActionNone = 0, GridActionClick = 3, GridActionThumb = 4 };
enum GridKey : int32_t {
    GridKeyNone = 0,
    GridKeyPageDown = 1,
    GridKeyUp = 2,
    GridKeyPageUp = 3,
    GridKeyTab = 9,
    GridKeyDown = 10,
    GridKeyEnter = 13,
    GridKeyShiftTab = 25,  // Shift+Tab: the previous field
    GridKeyEscape = 27,
    GridKeyCutPaste = 32,
};

struct GridEvent {
    int32_t kind = 0;
    int32_t reserved[3] = {0, 0, 0};
    int32_t action = 0;
    int32_t key = 0;
    int32_t cellIndex = 0;  // control id - 1130, or the thumb position
};

enum FieldId {
    RECONCILE_FLD = 0,
    DATE_FLD = 1,
    NUM_FLD = 2,
    DESCRIPTION_FLD = 3,
    PAYMENT_FLD = 4,
    DEPOSIT_FLD = 5,
    BALANCE_FLD = 6,
};
constexpr int FieldCount = 7;
