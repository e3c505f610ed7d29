#pragma once
// Whether the files of an account already hold exactly what a save would
// write: the open account's header and records, and the seven side-file texts.
bool AccountFilesMatchRegister(const char* accountPath);
