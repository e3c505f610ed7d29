#pragma once
// Whether a grid control's text may differ from what the grid last put into
// it: anything that can change the text (typing, deleting, cut, paste, undo,
// a WM_SETTEXT from elsewhere) marks the control touched.
bool CellTextTouched(int cellIndex);
void MarkCellTextTouched(int cellIndex);
void MarkCellTextKnown(int cellIndex);
// For the edit-control procedure: true for messages that may change the text.
bool MayChangeCellText(unsigned message);

// Whether a grid control may hold a selection: false only after the grid
// found it empty and no message since could have made one.
bool CellMaySelect(int cellIndex);
void MarkCellSelectionEmpty(int cellIndex);
void MarkCellMaySelect(int cellIndex);
// For the edit-control procedure: false only for messages known to leave the selection alone.
bool MayChangeCellSelection(unsigned message);
