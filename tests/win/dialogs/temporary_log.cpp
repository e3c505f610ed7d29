// Until the diagnostic log is merged, the tests link this silent one.
#include "storage/log.h"

int LogMessage(const char*, ...) { return 0; }
