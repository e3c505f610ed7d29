#pragma once
// What the user starts from the start-up choice and the File and Edit menus.
#include "storage/account_data.h"

void ChooseAccountAtStart();
void ChooseAccountAfterDelete();
void OpenAccount();
void CloseAccount();
void CreateAccount(ACCOUNTDATA* header);
void DeleteAccount();
void BalanceCheckbook();
