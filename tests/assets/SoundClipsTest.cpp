// Checks the synthesised clips as a player would receive them: format, length, level, clean ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::filesystem::path kSoundDir = std::filesystem::path(RSD_BUILD_RESOURCE_DIR) / "sounds";

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Builds a little-endian number from its last byte down: 44 AC 00 00 (hex) gives 0xAC44, which is
// 44100. The caller must make sure that the bytes exist, and a result holds at most four of them.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

struct Wav {
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t byteRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
  std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks the way a strict decoder does; any inconsistency is a parse failure.
std::optional<Wav> ParseWav(const std::vector<unsigned char>& b, std::string& why) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    why = "no RIFF/WAVE header";
    return std::nullopt;
  }
  // The size field leaves out the tag and itself, 8 bytes together: a 1044-byte file must say
  // 1036. The length check above keeps the subtraction from wrapping below zero.
  if (Le(b, 4, 4) != b.size() - 8) {
    why = "RIFF size does not match the file size";
    return std::nullopt;
  }
  Wav w;
  bool haveFmt = false;
  bool haveData = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const std::size_t size = Le(b, at + 4, 4);
    const std::size_t body = at + 8;
    // Checked before any chunk is read, so that the fixed offsets and the sample loop below stay
    // inside the buffer.
    if (body + size > b.size()) {
      why = "chunk " + id + " runs past the end";
      return std::nullopt;
    }
    if (id == "fmt ") {
      if (size < 16) {
        why = "fmt chunk too short";
        return std::nullopt;
      }
      w.format = static_cast<std::uint16_t>(Le(b, body, 2));
      w.channels = static_cast<std::uint16_t>(Le(b, body + 2, 2));
      w.rate = Le(b, body + 4, 4);
      w.byteRate = Le(b, body + 8, 4);
      w.blockAlign = static_cast<std::uint16_t>(Le(b, body + 12, 2));
      w.bits = static_cast<std::uint16_t>(Le(b, body + 14, 2));
      haveFmt = true;
    } else if (id == "data") {
      // Samples are two bytes each, so an odd size would make the last read cross the chunk's end.
      if (!haveFmt || size % 2 != 0) {
        why = "data chunk before fmt, or odd size";
        return std::nullopt;
      }
      for (std::size_t i = 0; i < size; i += 2) {
        // Going through the unsigned 16-bit type restores the sign: bytes FF FF become 65535 and
        // then -1.
        w.samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(Le(b, body + i, 2))));
      }
      haveData = true;
    }
    // Chunks start at even offsets, and the pad byte is not counted in the size: a 5-byte body at
    // 20 puts the next chunk at 26. Chunks with other ids are stepped over here too.
    at = body + size + (size & 1);
  }
  if (!haveFmt || !haveData) {
    why = "missing fmt or data chunk";
    return std::nullopt;
  }
  return w;
}

// A missing or malformed file records a failure but does not stop the test; the caller gets a Wav
// without samples and must check for that before using front() or back(). A file that cannot be
// opened reads as no bytes and is reported as having no header.
Wav Load(const std::string& name) {
  const auto path = kSoundDir / name;
  const auto bytes = ReadBytes(path);
  std::string why;
  auto wav = ParseWav(bytes, why);
  if (!wav) ADD_FAILURE() << path << ": " << why;
  return wav.value_or(Wav{});
}

// Level of the loudest sample against full scale: a peak of 16384 is half of 32768, about -6 dB.
// Silence counts as a peak of 1, about -90 dB, because the logarithm of zero is not finite.
double PeakDbfs(const Wav& w) {
  int peak = 0;
  for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

// Holds only for mono clips at 44100 samples a second; for the half-rate clips it would give half
// the real length.
double Seconds(const Wav& w) { return static_cast<double>(w.samples.size()) / 44100.0; }

struct ClipCase {
  const char* file;
  double minSeconds;
  double maxSeconds;
  double minPeakDb;
  double maxPeakDb;
};

// Bounds are in seconds and dB. The effects must peak between about 14,640 and 18,430, the title
// music between about 7,340 and 9,230, so the music stays below the effects. The generator tests
// below take their file names from this table too, so a new row extends them as well.
const ClipCase kClips[] = {
    {"se_cursor.wav", 0.02, 0.6, -7.0, -5.0},
    {"se_correct.wav", 0.15, 0.6, -7.0, -5.0},
    {"se_wrong.wav", 0.15, 0.6, -7.0, -5.0},
    {"se_setting_next.wav", 0.04, 0.6, -7.0, -5.0},
    {"se_setting_previous.wav", 0.04, 0.6, -7.0, -5.0},
    {"se_delete.wav", 0.08, 0.6, -7.0, -5.0},
    {"bgm_title.wav", 8.0, 16.0, -13.0, -11.0},
};

class SoundClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SoundClip, IsMono16BitAt44kWithLengthLevelAndCleanEnds) {
  const ClipCase& c = GetParam();
  const Wav w = Load(c.file);
  ASSERT_FALSE(w.samples.empty()) << c.file;

  EXPECT_EQ(w.format, 1) << "PCM";
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.rate, 44100u);
  EXPECT_EQ(w.bits, 16);
  // One channel of 16 bits makes 2 bytes a frame, and 44100 frames of 2 bytes make 88200 bytes a
  // second.
  EXPECT_EQ(w.blockAlign, 2);
  EXPECT_EQ(w.byteRate, 88200u);

  EXPECT_GE(Seconds(w), c.minSeconds);
  EXPECT_LE(Seconds(w), c.maxSeconds);
  EXPECT_GE(PeakDbfs(w), c.minPeakDb);
  EXPECT_LE(PeakDbfs(w), c.maxPeakDb);

  // Clipped samples sit at full scale; a clip normalised below it has none.
  const auto clipped = std::count_if(w.samples.begin(), w.samples.end(),
                                     [](std::int16_t s) { return s >= 32767 || s <= -32767; });
  EXPECT_EQ(clipped, 0);

  // A step at either end is heard as a click when the clip starts or stops.
  constexpr int kNearZero = 330;  // 1 % of full scale
  EXPECT_LE(std::abs(w.samples.front()), kNearZero) << "first sample";
  EXPECT_LE(std::abs(w.samples.back()), kNearZero) << "last sample";

  // The mean of a balanced waveform is near zero; 200 is about 0.6 % of full scale.
  double sum = 0.0;
  for (std::int16_t s : w.samples) sum += s;
  EXPECT_LT(std::abs(sum / static_cast<double>(w.samples.size())), 200.0) << "DC offset";
}

// GoogleTest allows only letters, digits and underscores in these names, hence the cut at the dot:
// "se_cursor.wav" becomes se_cursor.
INSTANTIATE_TEST_SUITE_P(All, SoundClip, ::testing::ValuesIn(kClips), [](const ::testing::TestParamInfo<ClipCase>& p) {
  std::string name = p.param.file;
  name = name.substr(0, name.find('.'));
  return name;
});

// Normalised correlation of the common part; 1 means the same waveform.
double Similarity(const Wav& a, const Wav& b) {
  const std::size_t n = std::min(a.samples.size(), b.samples.size());
  double ab = 0.0;
  double aa = 0.0;
  double bb = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += static_cast<double>(a.samples[i]) * b.samples[i];
    aa += static_cast<double>(a.samples[i]) * a.samples[i];
    bb += static_cast<double>(b.samples[i]) * b.samples[i];
  }
  // The absolute value makes an upside-down copy count as the same sound, and scaling a clip
  // changes nothing. A clip with no energy in the common part scores 1, so silence fails the
  // distinctness test instead of dividing by zero.
  return (aa == 0.0 || bb == 0.0) ? 1.0 : std::abs(ab) / std::sqrt(aa * bb);
}

TEST(SoundClips, EffectsAreDistinct) {
  const char* names[] = {"se_cursor.wav",       "se_correct.wav",          "se_wrong.wav",
                         "se_setting_next.wav", "se_setting_previous.wav", "se_delete.wav"};
  std::vector<Wav> clips;
  for (const char* n : names) clips.push_back(Load(n));
  // Starting at i + 1 compares each pair once, 15 for the six effects, and never a clip with
  // itself.
  for (std::size_t i = 0; i < clips.size(); ++i) {
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      EXPECT_LT(Similarity(clips[i], clips[j]), 0.5) << names[i] << " vs " << names[j];
    }
  }
}

TEST(SoundClips, TitleMusicLoopsWithoutAJump) {
  const Wav w = Load("bgm_title.wav");
  ASSERT_GT(w.samples.size(), 2u);
  // The step from the last sample back to the first must be no larger than the steps inside.
  int largestStep = 0;
  for (std::size_t i = 1; i < w.samples.size(); ++i) {
    // The subtraction is done in int, so even a full swing of 65535 does not overflow.
    largestStep = std::max(largestStep, std::abs(w.samples[i] - w.samples[i - 1]));
  }
  EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), largestStep);
  // And the loop point is quiet on both sides: no note is cut off by the wrap.
  auto rms = [&](std::size_t from, std::size_t count) {
    double s = 0.0;
    for (std::size_t i = from; i < from + count; ++i) s += static_cast<double>(w.samples[i]) * w.samples[i];
    return std::sqrt(s / static_cast<double>(count));
  };
  const std::size_t tail = 2205;  // 50 ms
  // Compares the level of the last 50 ms with that of the first; the bounds allow a factor of four
  // either way. The floor of 1 avoids a division by zero when the start is silent.
  const double edgeRatio = rms(w.samples.size() - tail, tail) / std::max(rms(0, tail), 1.0);
  EXPECT_GT(edgeRatio, 0.25);
  EXPECT_LT(edgeRatio, 4.0);
}

// Returns a path that does not exist yet, after clearing leftovers; the generator has to create
// the folder. The test's name keeps tests within one process apart.
std::string TempDir() {
  // The process id keeps concurrent runs from several build trees apart.
  auto dir = std::filesystem::temp_directory_path() /
             ("rsd_sfxgen_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  return dir.string();
}

TEST(Sfxgen, RerunWritesTheSameBytes) {
  const std::string dir = TempDir();
  // The inner quotes keep paths with spaces whole when the shell splits the command.
  ASSERT_EQ(std::system((std::string("\"") + RSD_SFXGEN_PATH + "\" \"" + dir + "\"").c_str()), 0);
  for (const auto& c : kClips) {
    // Compares with the clips the build made, so the generator's output must not depend on time,
    // unseeded randomness or the output folder.
    EXPECT_EQ(ReadBytes(std::filesystem::path(dir) / c.file), ReadBytes(kSoundDir / c.file)) << c.file;
  }
  std::filesystem::remove_all(dir);
}

// The browser build ships the clips at half the rate: each must be the same sound, not merely a
// valid file (a rate left fixed somewhere would shift its pitch or length).
TEST(Sfxgen, HalfRateClipsAreTheSameSounds) {
  const std::string dir = TempDir();
  ASSERT_EQ(std::system((std::string("\"") + RSD_SFXGEN_PATH + "\" --rate 22050 \"" + dir + "\"").c_str()), 0);
  for (const auto& c : kClips) {
    std::string why;
    const auto half = ParseWav(ReadBytes(std::filesystem::path(dir) / c.file), why);
    ASSERT_TRUE(half) << c.file << ": " << why;
    EXPECT_EQ(half->rate, 22050u) << c.file;
    EXPECT_EQ(half->byteRate, 44100u) << c.file;
    const Wav full = Load(c.file);
    // Sample i at half rate falls at the same moment as sample 2i at full rate, so dropping the
    // odd ones lines the two up for Similarity, which does no shifting of its own.
    Wav everyOther;
    for (std::size_t i = 0; i < full.samples.size(); i += 2) everyOther.samples.push_back(full.samples[i]);
    // One sample of slack covers rounding: 1001 samples leave 501 here, while half the length may
    // round to 500.
    EXPECT_NEAR(static_cast<double>(half->samples.size()), static_cast<double>(everyOther.samples.size()), 1.0)
        << c.file;
    EXPECT_NEAR(PeakDbfs(*half), PeakDbfs(full), 0.5) << c.file;
    // The delete clip is filtered noise, drawn afresh for each sample: only its level can agree.
    if (std::string(c.file) != "se_delete.wav") {
      EXPECT_GT(Similarity(*half, everyOther), 0.98) << c.file;
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(Sfxgen, FailsCleanlyWhenTheOutputCannotBeWritten) {
  const std::string dir = TempDir();
  std::filesystem::create_directories(dir);
  // Asking for a folder below a regular file fails whatever the user's permissions are, even for
  // root.
  const auto blocker = std::filesystem::path(dir) / "file";
  std::ofstream(blocker) << "x";
  // A regular file where the output folder should be.
  const int status = std::system((std::string("\"") + RSD_SFXGEN_PATH + "\" \"" + (blocker / "sounds").string() +
                                  "\" 2>/dev/null")
                                     .c_str());
  ASSERT_NE(status, -1);
  // The exit status is meaningful only after a normal exit, so this must come first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Wrong usage exits with 2, apart from the 1 for a failed write. The cases are no folder, a
  // refused rate, a rate option that takes the folder's name as its value, and one argument too
  // many.
  for (const char* args : {"", " --rate 8000 out", " --rate out", " out extra"}) {
    const int usage = std::system((std::string("\"") + RSD_SFXGEN_PATH + "\"" + args + " 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(usage));
    EXPECT_EQ(WEXITSTATUS(usage), 2) << "sfxgen" << args;
  }
  // The path is relative to the working directory, where the refused calls would have put their
  // folder.
  EXPECT_FALSE(std::filesystem::exists("out")) << "a refused call wrote nothing";
  std::filesystem::remove_all(dir);
}

}  // namespace
