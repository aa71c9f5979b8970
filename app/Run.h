#pragma once
#include <ostream>

#include "Options.h"

namespace app {

// Prints the stored settings and records; 0 on success, 1 when the store cannot be opened.
int DumpStoreCommand(const Options& options, std::ostream& out, std::ostream& err);
// --export FILE / --import FILE: the settings, records and answer history as one file. An import
// checks the whole file before it writes anything, says what it replaces, and refuses a damaged,
// foreign or newer file with the store unchanged.
int ExportCommand(const Options& options, std::ostream& out, std::ostream& err);
int ImportCommand(const Options& options, std::ostream& out, std::ostream& err);
// Starts the app as the options say; returns the process exit status.
int Run(const Options& options);

}  // namespace app
