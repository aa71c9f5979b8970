#include "uikit/sound/Sound.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rsd {
namespace {

// The music voice each source holds on each audio port, for the source's whole life.
std::map<const eng::Audio*, std::map<const BgmAudioSource*, int>>& Voices() {
  static std::map<const eng::Audio*, std::map<const BgmAudioSource*, int>> voices;
  return voices;
}

}  // namespace

void SEPlayer::Play() {
  if (ports().audio != nullptr && !clip.empty()) ports().audio->PlayEffect(clip, volume);
}

SEPlayer* SEFacade::PlayerFor(GameEnum::GameSE gameSE) const {
  switch (gameSE) {
    case GameEnum::GameSE::CURSOR:
      return cursorSEPlayer;
    case GameEnum::GameSE::CORRECT:
      return correctSEPlayer;
    case GameEnum::GameSE::WRONG:
      return wrongSEPlayer;
    case GameEnum::GameSE::CHANGE_SETTING_FOLLOWING:
      return changeSettingFollowingSEPlayer;
    case GameEnum::GameSE::CHANGE_SETTING_PREVIOUS:
      return changeSettingPreviousSEPlayer;
    case GameEnum::GameSE::DELETE:
      return deleteSEPlayer;
  }
  return nullptr;
}

void SEFacade::PlaySE(GameEnum::GameSE gameSE) {
  if (!soundOn || !soundOn()) return;
  if (SEPlayer* player = PlayerFor(gameSE)) player->Play();
}

SEFacade& AddSEFacadeWithPlayers(eng::GameObject& owner, std::function<bool()> soundOn, float volume) {
  auto& facade = owner.AddComponent<SEFacade>();
  facade.soundOn = std::move(soundOn);
  auto add = [&](const char* clip) -> SEPlayer* { return &owner.CreateChild(clip).AddComponent<SEPlayer>(clip, volume); };
  facade.cursorSEPlayer = add(SoundClips::kCursor);
  facade.correctSEPlayer = add(SoundClips::kCorrect);
  facade.wrongSEPlayer = add(SoundClips::kWrong);
  facade.changeSettingFollowingSEPlayer = add(SoundClips::kSettingNext);
  facade.changeSettingPreviousSEPlayer = add(SoundClips::kSettingPrevious);
  facade.deleteSEPlayer = add(SoundClips::kDelete);
  return facade;
}

// ---- music ----

BgmAudioSource::~BgmAudioSource() {
  for (auto& [audio, held] : Voices()) held.erase(this);
}

void BgmAudioSource::Awake() {
  if (playOnAwake) Play();
}

void BgmAudioSource::OnDestroy() { Stop(); }

int BgmAudioSource::voice() const {
  if (ports().audio == nullptr) return -1;
  auto& held = Voices()[ports().audio];
  if (auto it = held.find(this); it != held.end()) return it->second;
  // The lowest voice no other source holds; with every voice taken the source stays silent.
  for (int v = 0; v < eng::Audio::kMusicVoices; ++v) {
    const bool taken = std::any_of(held.begin(), held.end(), [v](const auto& entry) { return entry.second == v; });
    if (!taken) return held[this] = v;
  }
  return -1;
}

void BgmAudioSource::Play() {
  if (ports().audio == nullptr) return;
  ports().audio->PlayMusic(voice(), clip, loop, volume);
  appliedVolume_ = volume;
  playing_ = true;
}

void BgmAudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (ports().audio != nullptr) ports().audio->StopMusic(voice());
}

void BgmAudioSource::SetVolume(float v) {
  volume = v;
  // Only changes reach the port: the music tick sets the volume 50 times a second.
  if (!playing_ || v == appliedVolume_ || ports().audio == nullptr) return;
  ports().audio->SetMusicVolume(voice(), v);
  appliedVolume_ = v;
}

void BgmPlayer::Awake() {
  if (bgmAudioSource == nullptr) bgmAudioSource = GetComponent<BgmAudioSource>();
  if (bgmAudioSource != nullptr && bgmAudioSource->playOnAwake) {
    bgmPlayerState = BgmPlayerState::Play;
    currentVolume = maxVolume;
  } else {
    bgmPlayerState = BgmPlayerState::Mute;
    currentVolume = 0.0f;
  }
}

void BgmPlayer::FixedUpdate() {
  const float step = maxVolume / kFadeSteps * changeVolumeSpeed;
  switch (bgmPlayerState) {
    case BgmPlayerState::Mute:
      currentVolume = 0.0f;
      if (bgmAudioSource != nullptr) bgmAudioSource->Stop();
      break;
    case BgmPlayerState::FadeIn:
      currentVolume += step;
      if (currentVolume >= maxVolume) {
        bgmPlayerState = BgmPlayerState::Play;
        currentVolume = maxVolume;
      }
      break;
    case BgmPlayerState::FadeOut:
      currentVolume -= step;
      if (currentVolume <= 0.0f) {
        bgmPlayerState = BgmPlayerState::Mute;
        currentVolume = 0.0f;
        if (bgmAudioSource != nullptr) bgmAudioSource->Stop();
      }
      break;
    case BgmPlayerState::Play:
      break;
  }
  if (bgmAudioSource != nullptr) bgmAudioSource->SetVolume(currentVolume);
}

void BgmPlayer::FadeInOrPlaying() {
  switch (bgmPlayerState) {
    case BgmPlayerState::FadeOut:
      bgmPlayerState = BgmPlayerState::FadeIn;
      break;
    case BgmPlayerState::Mute:
      if (bgmAudioSource != nullptr) {
        bgmAudioSource->volume = currentVolume;
        bgmAudioSource->Play();
      }
      bgmPlayerState = BgmPlayerState::FadeIn;
      break;
    case BgmPlayerState::Play:
    case BgmPlayerState::FadeIn:
      break;
  }
}

void BgmPlayer::FadeOutOrMute() {
  if (bgmPlayerState == BgmPlayerState::Play || bgmPlayerState == BgmPlayerState::FadeIn) {
    bgmPlayerState = BgmPlayerState::FadeOut;
  }
}

void BgmPlayer::StopBgm() {
  eng::log::Trace("BgmPlayer", "StopBgm");
  bgmPlayerState = BgmPlayerState::Mute;
}

void BgmsPlayer::ChangeBgm_Fade(int bgmNumber) {
  eng::log::Trace("BgmsPlayer", "ChangeBgm_Fade");
  for (std::size_t i = 0; i < bgmPlayersArray.size(); ++i) {
    BgmPlayer* player = bgmPlayersArray[i];
    if (player == nullptr) continue;
    if (static_cast<int>(i) == bgmNumber) {
      player->FadeInOrPlaying();
    } else {
      player->FadeOutOrMute();
    }
  }
}

void BgmsPlayer::StopBgm() {
  for (BgmPlayer* player : bgmPlayersArray) {
    if (player != nullptr) player->StopBgm();
  }
}

}  // namespace rsd
