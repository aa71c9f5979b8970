// quizgen: writes the quiz bank from the fixed seed, or checks a pair of bank files.
//   quizgen [--out DIR] [--seed N] [--count N] [--stats]
//   quizgen --check [--fu-ties] [--house-rules] HANDFILE ANSWERFILE

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "quizgen/Check.h"
#include "quizgen/Generator.h"
#include "quizgen/Writer.h"

namespace {

constexpr const char* kUsage =
    "usage: quizgen [--out DIR] [--seed N] [--count N] [--stats]\n"
    "       quizgen --check [--fu-ties] [--house-rules] HANDFILE ANSWERFILE\n"
    "\n"
    "Without --check: deal the quiz bank from the seed (default: the fixed bank seed) and write\n"
    "agari_app.txt and answer_app.txt into DIR (default: resources/QuestionData of the source tree).\n"
    "  --count N   deal N quizzes instead of the bank's 12175\n"
    "  --stats     print the bank's spread\n"
    "\n"
    "--check: re-score every quiz of a pair of bank files and print one line per disagreement\n"
    "(a wrong field, an impossible situation, an unreadable record), then a summary line.\n"
    "Exit status 0 when every quiz agrees, 1 on any disagreement, 2 when a file cannot be read.\n"
    "  --fu-ties   also score every reading of each quiz under every combination of the house\n"
    "              rules that change fu and report two fu readings that tie on points and han (the\n"
    "              generator leaves such hands out; deciding agreement does not need it)\n"
    "  --house-rules  also check what the app derives from each record against the analyser\n"
    "              under every combination of the seven house rules (128): open tanyao, pinfu\n"
    "              tsumo, kiriage mangan, the double-wind pair's fu, counted yakuman, double\n"
    "              yakuman and yakuman stacking\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace rsd::quizgen;
  std::string out = std::string(RSD_SOURCE_DIR) + "/resources/QuestionData";
  std::uint64_t seed = kBankSeed;
  long count = kBankQuizCount;
  bool stats = false, check = false;
  CheckOptions options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--check") {
      check = true;
    } else if (a == "--fu-ties") {
      options.fuTies = true;
    } else if (a == "--house-rules") {
      options.houseRules = true;
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 0);
    } else if (a == "--count" && i + 1 < argc) {
      char* end = nullptr;
      count = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || count < 1 || count > 1000000) {
        std::cerr << "quizgen: --count takes a number from 1 to 1000000\n";
        return 2;
      }
    } else if (a == "--stats") {
      stats = true;
    } else if (check && a.rfind("--", 0) != 0) {
      files.push_back(a);
    } else {
      return usage();
    }
  }
  if (check) {
    if (files.size() != 2) return usage();
    const CheckReport report = checkFiles(files[0], files[1], std::cout, options);
    if (!report.readable) return 2;
    return report.ok() ? 0 : 1;
  }
  if (options.fuTies || options.houseRules) return usage();
  BankStats st;
  const auto bank = generateBank(seed, static_cast<int>(count), &st);
  std::string error;
  if (!writeBank(bank, out, error)) {
    std::cerr << "quizgen: " << error << "\n";
    return 1;
  }
  std::cout << "wrote " << bank.size() << " quizzes to " << out << "\n";
  if (stats) std::cout << statsTable(st);
  return 0;
}
