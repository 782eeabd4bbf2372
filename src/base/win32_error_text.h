#pragma once

#include <string>

namespace voz {

// The system's own message for a GetLastError() code, in UTF-8 without the trailing full
// stop and line break; "error N" when the system has none.
std::string win32ErrorText(unsigned long code);

}  // namespace voz
