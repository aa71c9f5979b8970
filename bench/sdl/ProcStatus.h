// Memory figures the benchmarks and the window soak read from the kernel.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace rsdbench {

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS"); 0 where there is none.
inline double StatusMegabytes(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
  }
  return 0;
}

}  // namespace rsdbench
