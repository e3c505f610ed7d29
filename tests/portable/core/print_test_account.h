/*
 * Builds fixed account data whose nodes live in a vector but point at each other like a list, so a
 * caller uses the address of the first element as head and must neither resize nor copy the vector
 * while using the links.
 */
#pragma once
// A small account as linked nodes: four transactions and an unfinished blank
// row, the first reconciled.
#include <cstring>
#include <iterator>
#include <vector>

#include "core/register.h"

inline std::vector<TransNode> PrintTestAccount() {
    const struct {
        const char* key;
        const char* text;
        double payment, deposit;
    } items[] = {
        {"20260101", "OPENING BALANCE", 0, 100},
        {"20260105", "Groceries", 20, 0},
        {"20260120", "Pay", 0, 1000},
        {"20260201", "Rent", 500, 0},
        {"", "", 0, 0},  // an unfinished blank row
    };
    // The full size is allocated at once, since growing later would move the nodes and leave the
    // links set below dangling.
    std::vector<TransNode> nodes(std::size(items));
    for (size_t i = 0; i < nodes.size(); ++i) {
        TransRecord& r = nodes[i].record;
        // Clearing comes before the copies: strncpy adds no terminator to a key that fills all
        // eight characters.
        r = {};
        std::strncpy(r.dateKey, items[i].key, 8);
        std::strncpy(r.description, items[i].text, 88);
        r.payment = items[i].payment;
        r.deposit = items[i].deposit;
        nodes[i].next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
        nodes[i].prev = i ? &nodes[i - 1] : nullptr;
    }
    std::memcpy(nodes[0].record.reconciled, "R", 2);
    // Returning the local vector hands over its storage, so the nodes keep their addresses and the
    // links stay valid.
    return nodes;
}
