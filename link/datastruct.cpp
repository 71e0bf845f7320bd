#include "link/datastruct.h"

std::uint8_t ModeUnchanged = 0;
QString CurrentTableName;

std::uint8_t DataReceived = 0;
