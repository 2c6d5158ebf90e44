#pragma once
// A write past the process's file-size limit (RLIMIT_FSIZE, set by `ulimit -f` or a
// session's limits) raises SIGXFSZ, whose default action ends the program at once, in the
// middle of a save and without a word. Ignored, the write fails with EFBIG ("File too
// large") instead, and the save reports it and keeps the old file as it does on a full disk.

namespace txp {

// Ignores SIGXFSZ for the rest of the run; every program calls it first thing.
void IgnoreFileSizeSignal();

}  // namespace txp
