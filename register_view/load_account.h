#pragma once
// Opening an account file as a command: storage reads it into the register,
// and what it has to say is shown here.

// Reads the account file at path into the register; false (after the
// message) when it cannot be read or is no account.
bool LoadAccountFile(const char* path);
