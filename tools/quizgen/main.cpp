// quizgen: writes the quiz bank from the fixed seed, or checks a pair of bank files.
//   quizgen [--out DIR] [--seed N] [--stats]
//   quizgen --check HANDFILE ANSWERFILE

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "quizgen/Check.h"
#include "quizgen/Generator.h"
#include "quizgen/Writer.h"

namespace {

int usage() {
  std::cerr << "usage: quizgen [--out DIR] [--seed N] [--stats]\n"
               "       quizgen --check HANDFILE ANSWERFILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace rsd::quizgen;
  std::string out = std::string(RSD_SOURCE_DIR) + "/resources/QuestionData";
  std::uint64_t seed = kBankSeed;
  bool stats = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check") {
      if (i + 2 >= argc) return usage();
      const CheckReport report = checkFiles(argv[i + 1], argv[i + 2], std::cout);
      if (!report.readable) return 2;
      return report.ok() ? 0 : 1;
    }
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 0);
    } else if (a == "--stats") {
      stats = true;
    } else {
      return usage();
    }
  }
  BankStats st;
  const auto bank = generateBank(seed, kBankQuizCount, &st);
  std::string error;
  if (!writeBank(bank, out, error)) {
    std::cerr << "quizgen: " << error << "\n";
    return 1;
  }
  std::cout << "wrote " << bank.size() << " quizzes to " << out << "\n";
  if (stats) std::cout << statsTable(st);
  return 0;
}
