#pragma once
// Creates the folder when no directory of that name exists; reports nothing.
void EnsureFolder(const char* path);
