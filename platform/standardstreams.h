#pragma once

// A standard stream the shell closed (>&-) would be the next file opened: a port, the log, the
// output file; what is printed would go into it. Each closed one is held by /dev/null opened
// for reading, where every write fails and is reported. Nothing where streams are not numbered
// files (Windows). Call first thing in main().
void holdClosedStandardStreams();
