#pragma once
// One grid row: seven edit fields through which one TransRecord is shown and typed.
// The full class belongs to the record editor; this is its public face.
#include "core/trans_record.h"
#include "register_view/grid_event.h"

class EditRecord;
