#pragma once
// A resources folder holding the first quizzes of the shipped bank: real lines, loaded in a frame.
#include <filesystem>
#include <fstream>
#include <string>

#include "Spawn.h"
#include "scene/GameHarness.h"

namespace rsd::testing {

inline std::string FirstLines(const std::string& file, int count) {
  std::ifstream in(SourceResourceDir() / "QuestionData" / file);
  std::string out, line;
  for (int i = 0; i < count && std::getline(in, line); ++i) out += line + "\n";
  return out;
}

inline void WriteFixtureBank(const std::filesystem::path& resources, int count = 60) {
  std::filesystem::create_directories(resources / "QuestionData");
  WriteFile(resources / "QuestionData" / "agari_app.txt", FirstLines("agari_app.txt", count));
  WriteFile(resources / "QuestionData" / "answer_app.txt", FirstLines("answer_app.txt", count));
}

}  // namespace rsd::testing
