#pragma once
// A resources folder holding the first quizzes of the shipped bank: real lines, loaded in a frame.
#include <filesystem>
#include <fstream>
#include <string>

#include "Spawn.h"
#include "scene/GameHarness.h"

namespace rsd::testing {

inline std::string FirstLines(const std::string& file, int count) { return support::ShippedBankFirstLines(file, count); }

inline void WriteFixtureBank(const std::filesystem::path& resources, int count = 60) {
  support::WriteBankFixture(resources, count);
}

}  // namespace rsd::testing
