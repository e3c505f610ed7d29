#pragma once
// The forecast line brought up to date with the open account after a save.
void RefreshForecastLineOfOpenAccount();
