#pragma once
// Every save the grid and the Edit commands make goes through here, so that a
// failed save is remembered: until a later save succeeds, nothing may clear
// the register's modified flag, or the unsaved change would be forgotten.
bool SaveRegisterAccount();
bool UnsavedAfterFailedSave();
// The same, except that nothing is written when the account's files already
// hold what the save would write and nothing is marked changed.
bool SaveRegisterAccountIfChanged();
