#pragma once
// The save as a command: storage writes the open account, and the messages
// it leaves are shown here.

// Writes the open account back; false (after the message) when it was not saved,
// and the register then stays marked modified.
bool SaveAccount();
// SaveAccount, except that nothing is written when the account's files
// already hold what the save would write and nothing is marked changed.
bool SaveAccountIfChanged();
// On read-only media: shows the message and returns true, so a command that
// would save stops there.  Otherwise false, and nothing is shown.
bool RefusedOnReadOnlyMedia();
