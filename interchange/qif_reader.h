#pragma once
// QIF files: the transactions of bank, card and cash accounts (!Type:Bank,
// !Type:CCard, !Type:Cash; a card's charges are negative, so payments):
// D date, T amount, N number, P payee, M memo, C cleared, ^ at the end of
// each transaction.  !Account records name the account of the sections that
// follow; lists (!Type:Cat, !Type:Class, !Type:Memorized ...), the account
// list between !Option:AutoSwitch and !Clear:AutoSwitch, investment
// sections and "#" comment lines are passed over.
#include <string>

#include "interchange/imported_transaction.h"

bool LooksLikeQif(const std::string& text);
ImportReading ReadQif(const std::string& text, int dateFormat);
