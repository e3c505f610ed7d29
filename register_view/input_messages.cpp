#include "register_view/input_messages.h"

#include "core/date_message.h"
#include "shell/message_box.h"
#include "workflows/find.h"

void ShowInputMessage(const char* text, const char* caption) {
    CloseFindDialog();
    ShowInfo(text, caption);
}

void ShowBalanceStatusMessage(BalanceStatus status) {
    if (status == BalanceOpeningTooLarge)
        ShowInputMessage(OpeningTooLargeText, DataEntryErrorCaption);
    else if (status == BalanceEndingTooLarge)
        ShowInputMessage(EndingTooLargeText, DataEntryErrorCaption);
}

void ShowRegisterDateMessage() {
    CloseFindDialog();
    ShowDateError(MessageOwner(), DateErrorRegister);
}
