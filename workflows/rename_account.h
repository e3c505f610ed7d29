#pragma once
// File > Rename Open Account (after its guard).
void RenameOpenAccount();
