#include "Support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "quizdata/QuizParser.h"

namespace rsd::support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rsd-test-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (char* made = ::mkdtemp(buf.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path ShippedBankDir() { return std::filesystem::path(RSD_SOURCE_DIR) / "resources" / "QuestionData"; }

std::string ShippedBankText(const std::string& file) { return ReadFile(ShippedBankDir() / file); }

std::string ShippedBankFirstLines(const std::string& file, int count) {
  std::ifstream in(ShippedBankDir() / file, std::ios::binary);
  std::string out, line;
  for (int i = 0; i < count && std::getline(in, line); ++i) out += line + "\n";
  return out;
}

const std::vector<QuizData>& ShippedBankQuizzes() {
  static const std::vector<QuizData> bank = [] {
    std::vector<QuizData> quizzes;
    const std::string hand = ShippedBankText("agari_app.txt");
    const std::string answer = ShippedBankText("answer_app.txt");
    const auto hl = SplitLines(hand);
    const auto al = SplitLines(answer);
    for (std::size_t i = 0; i < hl.size() && i < al.size() && !hl[i].empty(); ++i) {
      QuizLineResult r = ParseQuizLines(hl[i], al[i], static_cast<int>(i));
      if (!r.ok) break;
      quizzes.push_back(std::move(r.quiz));
    }
    return quizzes;
  }();
  return bank;
}

void WriteBankFixture(const std::filesystem::path& resources, int count) {
  std::filesystem::create_directories(resources / "QuestionData");
  for (const char* file : {"agari_app.txt", "answer_app.txt"}) {
    WriteFile(resources / "QuestionData" / file, ShippedBankFirstLines(file, count));
  }
}

LogCapture::LogCapture() {
  eng::log::SetEnabled(true);
  eng::log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() { eng::log::ResetSink(); }

}  // namespace rsd::support
