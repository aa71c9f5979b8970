// riichi-score-drill: the app's entry point.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Options.h"
#include "Run.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a file-size limit a write then fails (and the save is reported and retried) instead of
  // the process dying without a word.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "riichi-score-drill: " << parsed.error << "\n\n" << app::Usage();
    return 2;
  }
  const app::Options& o = parsed.options;
  if (o.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (o.version) {
    std::cout << "riichi-score-drill " << RSD_VERSION << "\n";
    return 0;
  }
  try {
    if (o.dumpStore) return app::DumpStoreCommand(o, std::cout, std::cerr);
    if (o.exportFile) return app::ExportCommand(o, std::cout, std::cerr);
    if (o.importFile) return app::ImportCommand(o, std::cout, std::cerr);
    return app::Run(o);
  } catch (const std::exception& e) {
    std::cerr << "riichi-score-drill: " << e.what() << "\n";
    return 1;
  }
}
