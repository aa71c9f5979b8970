// sfxgen: synthesises the app's sound clips as 16-bit mono WAV files, 44.1 kHz unless asked.
// Usage: sfxgen [--rate 22050|44100|48000] <output dir>
// The browser build asks for 22.05 kHz: no clip has a partial above 5.6 kHz, so it sounds the same
// at half the download.
//
// Everything is computed from fixed parameters (noise from a seeded generator), so the
// files are byte-for-byte the same on every run.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

int gRate = 44100;  // set once from the command line, before any clip is made
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<double>;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * gRate)); }

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Raised-cosine attack, exponential decay, and a raised-cosine release that reaches exactly
// zero at `length`: no step at either end of a note, so no click.
double NoteEnvelope(double t, double length, double attack, double decay, double release) {
  if (t < 0.0 || t >= length) return 0.0;
  double env = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
  env *= std::exp(-std::max(0.0, t - attack) / decay);
  const double untilEnd = length - t;
  if (untilEnd < release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / release);
  return env;
}

// A pitched note whose frequency may glide linearly from f0 to f1; partials are (ratio, gain).
struct Note {
  double start = 0.0;
  double length = 0.1;
  double f0 = 440.0;
  double f1 = 440.0;
  double gain = 1.0;
  double attack = 0.004;
  double decay = 0.1;
  double release = 0.02;
  std::vector<std::pair<double, double>> partials{{1.0, 1.0}};
};

// Adds a note; indexes wrap around the buffer, so a loop's tail continues at its start.
void AddNote(Buffer& out, const Note& n) {
  const std::size_t first = Samples(n.start);
  const std::size_t count = Samples(n.length);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / gRate;
    const double f = n.f0 + (n.f1 - n.f0) * (t / n.length);
    const double env = NoteEnvelope(t, n.length, n.attack, n.decay, n.release);
    double v = 0.0;
    for (const auto& [ratio, g] : n.partials) v += g * std::sin(phase * ratio);
    out[(first + i) % out.size()] += n.gain * env * v;
    phase += kTwoPi * f / gRate;
  }
}

// Deterministic white noise in [-1, 1).
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1.0;
  }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Scales to the wanted peak; a silent buffer is a bug in this program, not something to hide.
bool Normalise(Buffer& b, double peakDb) {
  double peak = 0.0;
  for (double v : b) peak = std::max(peak, std::abs(v));
  if (peak <= 0.0) return false;
  const double g = DbToGain(peakDb) / peak;
  for (double& v : b) v *= g;
  return true;
}

Buffer Cursor() {
  Buffer b(Samples(0.07), 0.0);
  AddNote(b, {.start = 0.0, .length = 0.07, .f0 = 1480.0, .f1 = 1320.0, .attack = 0.003, .decay = 0.018,
              .release = 0.015, .partials = {{1.0, 1.0}, {2.0, 0.15}}});
  return b;
}

Buffer Correct() {
  // A rising fourth, B5 then E6, with soft bell-like partials.
  Buffer b(Samples(0.55), 0.0);
  const std::vector<std::pair<double, double>> bell{{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.05}};
  AddNote(b, {.start = 0.0, .length = 0.2, .f0 = 987.77, .f1 = 987.77, .gain = 0.8, .attack = 0.004,
              .decay = 0.09, .release = 0.05, .partials = bell});
  AddNote(b, {.start = 0.1, .length = 0.45, .f0 = 1318.51, .f1 = 1318.51, .attack = 0.004, .decay = 0.16,
              .release = 0.12, .partials = bell});
  return b;
}

Buffer Wrong() {
  // Two low notes stepping down; odd partials give a mellow buzz without harshness.
  Buffer b(Samples(0.45), 0.0);
  const std::vector<std::pair<double, double>> reed{{1.0, 1.0}, {3.0, 0.22}, {5.0, 0.07}, {7.0, 0.02}};
  AddNote(b, {.start = 0.0, .length = 0.2, .f0 = 311.13, .f1 = 305.0, .gain = 0.9, .attack = 0.01,
              .decay = 0.12, .release = 0.05, .partials = reed});
  AddNote(b, {.start = 0.17, .length = 0.28, .f0 = 233.08, .f1 = 226.0, .attack = 0.01, .decay = 0.14,
              .release = 0.1, .partials = reed});
  return b;
}

Buffer SettingBlip(bool rising) {
  Buffer b(Samples(0.12), 0.0);
  const double low = 660.0;
  const double high = 1100.0;
  AddNote(b, {.start = 0.0, .length = 0.12, .f0 = rising ? low : high, .f1 = rising ? high : low, .attack = 0.005,
              .decay = 0.05, .release = 0.04, .partials = {{1.0, 1.0}, {2.0, 0.2}}});
  return b;
}

Buffer Delete() {
  // Noise through a resonant low-pass sweeping downwards, over a low falling thud.
  const double length = 0.32;
  Buffer b(Samples(length), 0.0);
  Noise noise;
  double low = 0.0;
  double band = 0.0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / gRate;
    const double cutoff = 2400.0 * std::exp(-t / 0.09) + 180.0;
    const double f = 2.0 * std::sin(std::numbers::pi * cutoff / gRate);
    const double q = 0.9;
    const double high = noise.Next() - low - q * band;
    band += f * high;
    low += f * band;
    b[i] = 0.55 * low * NoteEnvelope(t, length, 0.03, 0.08, 0.08);
  }
  AddNote(b, {.start = 0.0, .length = 0.22, .f0 = 110.0, .f1 = 55.0, .gain = 0.7, .attack = 0.006, .decay = 0.06,
              .release = 0.08, .partials = {{1.0, 1.0}, {2.0, 0.1}}});
  return b;
}

Buffer TitleLoop() {
  // 16 steps of 0.75 s: a C-major pentatonic motif over two pads that swap every half loop.
  constexpr double kLoop = 12.0;
  constexpr double kStep = 0.75;
  Buffer b(Samples(kLoop), 0.0);

  // Pad tones get a whole number of cycles per loop, so the end meets the start in phase.
  const auto loopTone = [&](double f) { return std::round(f * kLoop) / kLoop; };
  const std::array<std::array<double, 3>, 2> chords{{{130.81, 196.00, 329.63}, {110.00, 164.81, 261.63}}};
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / gRate;
    const double swap = std::sin(std::numbers::pi * t / kLoop);
    const std::array<double, 2> weight{1.0 - swap * swap, swap * swap};
    const double breathe = 0.85 + 0.15 * std::cos(kTwoPi * 4.0 * t / kLoop);
    double v = 0.0;
    for (std::size_t c = 0; c < chords.size(); ++c) {
      for (double f : chords[c]) v += weight[c] * std::sin(kTwoPi * loopTone(f) * t);
    }
    b[i] = 0.12 * breathe * v;
  }

  // MIDI note numbers; 0 is a rest.
  const std::array<int, 16> motif{76, 79, 81, 79, 76, 74, 72, 0, 74, 76, 79, 84, 81, 79, 76, 0};
  const std::vector<std::pair<double, double>> soft{{1.0, 1.0}, {2.0, 0.18}, {3.0, 0.04}};
  for (std::size_t s = 0; s < motif.size(); ++s) {
    if (motif[s] == 0) continue;
    const double f = 440.0 * std::pow(2.0, (motif[s] - 69) / 12.0);
    AddNote(b, {.start = static_cast<double>(s) * kStep, .length = 1.4, .f0 = f, .f1 = f, .gain = 0.45,
                .attack = 0.02, .decay = 0.5, .release = 0.4, .partials = soft});
  }
  return b;
}

void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
  const auto dataBytes = static_cast<std::uint32_t>(b.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);         // fmt chunk size
  PutLe(out, 1, 2);          // PCM
  PutLe(out, 1, 2);          // mono
  PutLe(out, static_cast<std::uint32_t>(gRate), 4);      // sample rate
  PutLe(out, static_cast<std::uint32_t>(gRate) * 2, 4);  // byte rate
  PutLe(out, 2, 2);          // block align
  PutLe(out, 16, 2);         // bits per sample
  out += "data";
  PutLe(out, dataBytes, 4);
  for (double v : b) {
    const long s = std::clamp(std::lround(v * 32767.0), -32768L, 32767L);
    PutLe(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s))), 2);
  }
  // Written beside the target and renamed, so an interrupted build never leaves a short file.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f.good()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

struct Clip {
  const char* file;
  double peakDb;
  std::function<Buffer()> make;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string usage = "usage: sfxgen [--rate 22050|44100|48000] <output dir>\n";
  if (argc == 4 && std::string(argv[1]) == "--rate") {
    const std::string rate = argv[2];
    if (rate != "22050" && rate != "44100" && rate != "48000") {
      std::fprintf(stderr, "sfxgen: unsupported rate %s\n%s", rate.c_str(), usage.c_str());
      return 2;
    }
    gRate = std::stoi(rate);
  } else if (argc != 2) {
    std::fprintf(stderr, "%s", usage.c_str());
    return 2;
  }
  const std::filesystem::path dir = argv[argc - 1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }

  const std::vector<Clip> clips{
      {"se_cursor.wav", -6.0, Cursor},
      {"se_correct.wav", -6.0, Correct},
      {"se_wrong.wav", -6.0, Wrong},
      {"se_setting_next.wav", -6.0, [] { return SettingBlip(true); }},
      {"se_setting_previous.wav", -6.0, [] { return SettingBlip(false); }},
      {"se_delete.wav", -6.0, Delete},
      {"bgm_title.wav", -12.0, TitleLoop},
  };
  for (const Clip& clip : clips) {
    Buffer b = clip.make();
    if (!Normalise(b, clip.peakDb)) {
      std::fprintf(stderr, "sfxgen: %s came out silent\n", clip.file);
      return 1;
    }
    const auto path = dir / clip.file;
    if (!WriteWav(path, b)) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
