#pragma once
#include <string_view>

namespace eng {

// Clips are named ("se_cursor", "bgm_title", ...); the platform maps names to files.
class Audio {
 public:
  // Music plays on voices 0 to kMusicVoices - 1, each with its own clip and volume, mixed
  // together: one track can fade out while another fades in. A voice outside the range is silent.
  static constexpr int kMusicVoices = 4;

  virtual ~Audio() = default;
  virtual void PlayEffect(std::string_view clip, float volume) = 0;
  virtual void PlayMusic(int voice, std::string_view clip, bool loop, float volume) = 0;
  virtual void StopMusic(int voice) = 0;
  virtual void SetMusicVolume(int voice, float volume) = 0;
};

}  // namespace eng
