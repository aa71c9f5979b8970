#pragma once
#include <ostream>

#include "Options.h"

namespace app {

// Prints the stored settings and records; 0 on success, 1 when the store cannot be opened.
int DumpStoreCommand(const Options& options, std::ostream& out, std::ostream& err);
// Starts the app as the options say; returns the process exit status.
int Run(const Options& options);

}  // namespace app
