#pragma once

namespace voz {

// True when the environment variable value asks for pool readers (first character 'Y').
bool threadPoolRequested(const char* value);

// The process's choice, from "USETHREADPOOL" as it was at the first call.
bool readerUsesThreadPool();

}  // namespace voz
