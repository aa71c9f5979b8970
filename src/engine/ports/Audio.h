#pragma once
#include <string_view>

namespace eng {

// Clips are named ("se_cursor", "bgm_title", ...); the platform maps names to files.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayEffect(std::string_view clip, float volume) = 0;
  virtual void PlayMusic(std::string_view clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace eng
