/*
 * Lets writes past the file-size limit fail instead of ending the process.
 */
#include "platform/files/FileSizeSignal.h"

#include <csignal>

namespace txp {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace txp
