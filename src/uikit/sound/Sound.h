#pragma once
// Sound effects and music on the audio port.
//
// The port has one music channel: a music source that starts playing takes it over, and only the
// source holding it changes its volume or stops it. Cross-fades between several music players
// therefore hand the channel to the track fading in.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "quizdata/GameEnum.h"

namespace rsd {

// Clip names on the audio port; the platform maps them to resources/sounds/<name>.wav.
struct SoundClips {
  static constexpr const char* kCursor = "se_cursor";
  static constexpr const char* kCorrect = "se_correct";
  static constexpr const char* kWrong = "se_wrong";
  static constexpr const char* kSettingNext = "se_setting_next";
  static constexpr const char* kSettingPrevious = "se_setting_previous";
  static constexpr const char* kDelete = "se_delete";
  static constexpr const char* kBgmTitle = "bgm_title";
};

// One effect clip with its volume (from the layout).
class SEPlayer : public eng::Behaviour {
 public:
  SEPlayer() = default;
  SEPlayer(std::string clipName, float clipVolume) : clip(std::move(clipName)), volume(clipVolume) {}
  // Plays the clip from its beginning.
  void Play();

  std::string clip;
  float volume = 1.0f;
};

class SEFacade : public eng::Behaviour {
 public:
  // Plays the effect while the sound switch reads on; a value outside GameSE does nothing.
  void PlaySE(GameEnum::GameSE gameSE);
  // The player for a value, or none.
  SEPlayer* PlayerFor(GameEnum::GameSE gameSE) const;

  SEPlayer* cursorSEPlayer = nullptr;
  SEPlayer* correctSEPlayer = nullptr;
  SEPlayer* wrongSEPlayer = nullptr;
  SEPlayer* changeSettingFollowingSEPlayer = nullptr;
  SEPlayer* changeSettingPreviousSEPlayer = nullptr;
  SEPlayer* deleteSEPlayer = nullptr;
  // The player's sound setting, read at each effect; without one every effect is silent.
  std::function<bool()> soundOn;
};

// Adds the six effect players (child objects named after their clips) and wires them to a facade
// on `owner` that plays while `soundOn` reads on.
SEFacade& AddSEFacadeWithPlayers(eng::GameObject& owner, std::function<bool()> soundOn, float volume = 1.0f);

// A music source on a music voice of its own, so sources fade in and out independently.
class BgmAudioSource : public eng::Behaviour {
 public:
  ~BgmAudioSource() override;
  void Awake() override;
  void OnDestroy() override;
  void Play();
  void Stop();
  void SetVolume(float v);
  bool isPlaying() const { return playing_; }
  // Its voice on the audio port (taken at first use, kept for life), or -1 with none free.
  int voice() const;

  std::string clip;
  bool loop = true;
  bool playOnAwake = false;
  float volume = 1.0f;

 private:
  bool playing_ = false;
  float appliedVolume_ = -1.0f;
};

enum class BgmPlayerState { Play = 0, Mute = 1, FadeIn = 2, FadeOut = 3 };

class BgmPlayer : public eng::Behaviour {
 public:
  static constexpr float kFadeSteps = 100.0f;

  void Awake() override;
  void FixedUpdate() override;

  void FadeInOrPlaying();
  void FadeOutOrMute();
  void StopBgm();

  BgmAudioSource* bgmAudioSource = nullptr;
  BgmPlayerState bgmPlayerState = BgmPlayerState::Mute;
  float maxVolume = 1.0f;
  float currentVolume = 0.0f;
  float changeVolumeSpeed = 1.0f;
};

class BgmsPlayer : public eng::Behaviour {
 public:
  void ChangeBgm_Fade(int bgmNumber);
  void StopBgm();

  std::vector<BgmPlayer*> bgmPlayersArray;
};

}  // namespace rsd
