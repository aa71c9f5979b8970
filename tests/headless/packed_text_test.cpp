/*
 * Checks how PackedTextResources turns a resource name into text, using real files in a scratch
 * directory. Gzip and Bank build the input, the fixture writes it with Put and loads it back with
 * Read, and a log sink collects what the loader reports. The tests cover a sound .gz file winning
 * over a plain one, the plain file serving when no .gz exists, and a damaged .gz yielding nothing
 * plus one log line.
 */
#include "platform/headless/PackedTextResources.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

std::string Gzip(const std::string& text) {
  z_stream z{};
  // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
  // own wrapper.
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  // Cuts the unused tail of the buffer, which would otherwise follow the gzip trailer as NUL
  // bytes.
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

class PackedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rsd-packed-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "QuestionData");
    eng::log::SetEnabled(true);
    eng::log::SetSink([this](std::string_view line) { logged_.emplace_back(line); });
  }
  void TearDown() override {
    // The sink captures this, so it must be gone before the fixture is destroyed.
    eng::log::ResetSink();
    fs::remove_all(dir_);
  }
  void Put(const std::string& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // following Read.
    std::ofstream(dir_ / file, std::ios::binary) << bytes;
  }
  std::optional<std::string> Read(const std::string& name) const {
    return eng::headless::PackedTextResources(dir_.string()).Load(name);
  }

  fs::path dir_;
  std::vector<std::string> logged_;
};

// A bank-like text long enough to span several deflate blocks and reads.
std::string Bank() {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += std::to_string(i * 7919 % 10007) + ",m123p456s789z11,30,2000\n";
  return text;
}

TEST_F(PackedTextTest, ReadsTheCompressedFileWhole) {
  const std::string text = Bank();
  Put("QuestionData/agari_app.txt.gz", Gzip(text));
  Put("QuestionData/agari_app.txt", "the plain copy must not be read");
  const auto read = Read("QuestionData/agari_app");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, text);
  EXPECT_TRUE(logged_.empty());
}

TEST_F(PackedTextTest, WithoutACompressedFileReadsThePlainOneOrNothing) {
  Put("QuestionData/answer_app.txt", "1,2,3\n");
  EXPECT_EQ(Read("QuestionData/answer_app"), std::optional<std::string>("1,2,3\n"));
  EXPECT_EQ(Read("QuestionData/missing"), std::nullopt);
  EXPECT_EQ(Read("../outside"), std::nullopt);
  EXPECT_TRUE(logged_.empty());
}

// Every damaged form reads as missing (never as the part that inflated) and says so in the log,
// even when a good plain copy lies beside it.
TEST_F(PackedTextTest, ADamagedCompressedFileReadsAsMissingWithALogLine) {
  const std::string text = Bank();
  const std::string good = Gzip(text);
  ASSERT_GT(good.size(), 1000u);
  std::string flipped = good;
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x55);
  std::string badCheck = good;
  // A gzip file ends with four CRC bytes and four length bytes, so size - 6 is the third CRC byte.
  badCheck[good.size() - 6] = static_cast<char>(badCheck[good.size() - 6] ^ 0x01);  // the CRC
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"cut before its trailer", good.substr(0, good.size() - 4)},
      {"only its header", good.substr(0, 10)},
      {"a flipped byte inside", flipped},
      {"a wrong checksum", badCheck},
      {"empty", ""},
      {"not compressed at all", text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The sink appends across cases, so without this the count of one below would fail from the
    // second case on.
    logged_.clear();
    Put("QuestionData/agari_app.txt.gz", c.bytes);
    Put("QuestionData/agari_app.txt", text);
    EXPECT_EQ(Read("QuestionData/agari_app"), std::nullopt);
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("agari_app.txt.gz is damaged"), std::string::npos) << logged_[0];
  }
}

}  // namespace
