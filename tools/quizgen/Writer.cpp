#include "quizgen/Writer.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "quizgen/Check.h"

namespace rsd::quizgen {

BankText bankText(const std::vector<Quiz>& bank) {
  BankText t;
  std::size_t hs = 0, as = 0;
  for (const Quiz& q : bank) {
    hs += q.lines.hand.size() + 1;
    as += q.lines.answer.size() + 1;
  }
  t.hands.reserve(hs);
  t.answers.reserve(as);
  for (const Quiz& q : bank) {
    t.hands += q.lines.hand;
    t.hands += '\n';
    t.answers += q.lines.answer;
    t.answers += '\n';
  }
  return t;
}

bool writeBank(const std::vector<Quiz>& bank, const std::string& dir, std::string& error) {
  const BankText t = bankText(bank);
  for (const auto& [name, text] : {std::pair<std::string, const std::string*>{"agari_app.txt", &t.hands},
                                   std::pair<std::string, const std::string*>{"answer_app.txt", &t.answers}}) {
    const std::string path = dir + "/" + name;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << *text;
    f.flush();
    if (!f) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

namespace {

bool readAll(const std::string& path, std::string& into) {
  // A folder opens as a stream too, and its end offset is no byte count to allocate.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  if (!f) return false;
  const std::streamoff size = f.tellg();
  if (size < 0) return false;
  into.resize(static_cast<std::size_t>(size));
  f.seekg(0);
  return static_cast<bool>(f.read(into.data(), size));
}

}  // namespace

CheckReport checkTexts(const std::string& hands, const std::string& answers, std::ostream& out,
                       const CheckOptions& options) {
  CheckReport r;
  auto lines = [](std::string_view text) {
    auto v = split(text, '\n');
    for (auto& l : v)
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);  // as the app reads a CRLF file
    return v;
  };
  const auto hl = lines(hands);
  const auto al = lines(answers);
  for (std::size_t i = 0; i < hl.size() && !hl[i].empty(); ++i) {
    ++r.quizzes;
    if (i >= al.size() || al[i].empty()) {
      out << "quiz " << i << ": answer line: file says (missing), analyser says an answer line is needed\n";
      ++r.disagreements;
      break;
    }
    std::string error;
    const auto record = parseRecord(hl[i], al[i], error);
    if (!record) {
      out << "quiz " << i << ": record: file says " << error << ", analyser says unreadable\n";
      ++r.disagreements;
      continue;
    }
    auto print = [&](const Disagreement& d) {
      out << "quiz " << i << ": " << d.field << ": file says " << d.file << ", analyser says " << d.analyser << "\n";
      ++r.disagreements;
    };
    for (const Disagreement& d : checkRecord(*record, options)) print(d);
    if (options.houseRules)
      for (const Disagreement& d : checkHouseRules(*record)) print(d);
  }
  out << "checked " << r.quizzes << " quizzes: " << r.disagreements << " disagreement"
      << (r.disagreements == 1 ? "" : "s") << "\n";
  return r;
}

CheckReport checkFiles(const std::string& handPath, const std::string& answerPath, std::ostream& out,
                       const CheckOptions& options) {
  std::string hands, answers;
  if (!readAll(handPath, hands) || !readAll(answerPath, answers)) {
    out << "cannot read " << (hands.empty() ? handPath : answerPath) << "\n";
    CheckReport r;
    r.readable = false;
    return r;
  }
  return checkTexts(hands, answers, out, options);
}

}  // namespace rsd::quizgen
