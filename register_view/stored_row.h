#pragma once
// The focused row's record as the account file holds it, for Esc: the row's
// commits within it (Tab, a click into another field) write its record
// before the row is left and saved.
#include "core/register.h"

class StoredRow {
public:
    // The focus is on node's row: a row newly focused is taken as stored.
    void NoteFocus(const TransNode* node) {
        if (!node || node == node_) return;
        node_ = node;
        record_ = node->record;
    }
    // After a save: what the row holds now is stored, as it is taken at the next focus.
    void Forget() { node_ = nullptr; }
    // The stored record of node, or null when nothing was noted for it.
    const TransRecord* For(const TransNode* node) const { return node && node == node_ ? &record_ : nullptr; }

private:
    const TransNode* node_ = nullptr;
    TransRecord record_{};
};
