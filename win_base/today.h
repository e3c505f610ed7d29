#pragma once
// Installs the Windows clock (GetLocalTime) as the source of today's date.
void InstallLocalToday();
