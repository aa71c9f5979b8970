#include <gtest/gtest.h>

#include "platform/headless/Harness.h"
#include "uikit/sound/Sound.h"

namespace rsd {
namespace {

using SE = GameEnum::GameSE;

struct SoundFixture : ::testing::Test {
  eng::headless::Harness h;
  // Stands for the player's sound setting.
  bool soundOn = false;
  SEFacade* se = nullptr;
  void SetUp() override {
    se = &AddSEFacadeWithPlayers(h.scene().CreateObject("SE"), [this] { return soundOn; }, 0.8f);
    h.Start();
    soundOn = true;
    h.audio.calls.clear();
  }
};

TEST_F(SoundFixture, EachEffectPlaysItsOwnClip) {
  const std::pair<SE, const char*> table[] = {
      {SE::CURSOR, "se_cursor"},
      {SE::CORRECT, "se_correct"},
      {SE::WRONG, "se_wrong"},
      {SE::CHANGE_SETTING_FOLLOWING, "se_setting_next"},
      {SE::CHANGE_SETTING_PREVIOUS, "se_setting_previous"},
      {SE::DELETE, "se_delete"},
  };
  for (const auto& [value, clip] : table) {
    h.audio.calls.clear();
    se->PlaySE(value);
    ASSERT_EQ(h.audio.calls.size(), 1u) << clip;
    EXPECT_EQ(h.audio.calls[0].what, "effect");
    EXPECT_EQ(h.audio.calls[0].clip, clip);
    EXPECT_FLOAT_EQ(h.audio.calls[0].volume, 0.8f);
  }
  h.audio.calls.clear();
  se->PlaySE(static_cast<SE>(6));
  se->PlaySE(static_cast<SE>(-1));
  EXPECT_TRUE(h.audio.calls.empty()) << "values outside the table are silent";
}

TEST_F(SoundFixture, SoundSettingOffSilencesEveryEffectUntilSwitchedOn) {
  soundOn = false;
  for (int v = 0; v < 6; ++v) se->PlaySE(static_cast<SE>(v));
  EXPECT_TRUE(h.audio.calls.empty());
  soundOn = true;
  se->PlaySE(SE::CURSOR);
  se->PlaySE(SE::CURSOR);
  EXPECT_EQ(h.audio.Effects(), (std::vector<std::string>{"se_cursor", "se_cursor"})) << "a quick second press restarts it";
}

struct MusicFixture : ::testing::Test {
  eng::headless::Harness h;
  BgmPlayer* AddPlayer(const char* clip, bool playOnAwake, float maxVolume = 0.6f) {
    eng::GameObject& o = h.scene().CreateObject(clip);
    auto& src = o.AddComponent<BgmAudioSource>();
    src.clip = clip;
    src.playOnAwake = playOnAwake;
    src.volume = maxVolume;
    auto& p = o.AddComponent<BgmPlayer>();
    p.maxVolume = maxVolume;
    return &p;
  }
  int MusicStarts() const {
    int n = 0;
    for (const auto& c : h.audio.calls) n += c.what == "music" ? 1 : 0;
    return n;
  }
  // Fixed ticks run at 50 Hz; the harness's frames are 60 Hz.
  void Ticks(int n) { h.Advance(n / 50.0); }
};

TEST_F(MusicFixture, AtCreationAPlayOnAwakeSourceIsAtFullVolumeOtherwiseMuted) {
  BgmPlayer* title = AddPlayer("bgm_title", true);
  BgmPlayer* other = AddPlayer("bgm_other", false);
  h.Start();
  EXPECT_EQ(title->bgmPlayerState, BgmPlayerState::Play);
  EXPECT_FLOAT_EQ(title->currentVolume, 0.6f);
  EXPECT_EQ(other->bgmPlayerState, BgmPlayerState::Mute);
  EXPECT_FLOAT_EQ(other->currentVolume, 0.0f);
  EXPECT_EQ(MusicStarts(), 1);
}

TEST_F(MusicFixture, AFullFadeTakesAHundredTicks) {
  BgmPlayer* p = AddPlayer("bgm_title", false);
  h.Start();
  p->FadeInOrPlaying();
  EXPECT_EQ(MusicStarts(), 1);
  Ticks(50);
  EXPECT_EQ(p->bgmPlayerState, BgmPlayerState::FadeIn);
  EXPECT_NEAR(p->currentVolume, 0.3f, 0.013f);
  Ticks(52);
  EXPECT_EQ(p->bgmPlayerState, BgmPlayerState::Play);
  EXPECT_FLOAT_EQ(p->currentVolume, 0.6f);
  EXPECT_FLOAT_EQ(h.audio.calls.back().volume, 0.6f);

  p->FadeOutOrMute();
  Ticks(102);
  EXPECT_EQ(p->bgmPlayerState, BgmPlayerState::Mute);
  EXPECT_EQ(h.audio.calls.back().what, "stop");
  const auto callsAfterStop = h.audio.calls.size();
  Ticks(50);
  EXPECT_EQ(h.audio.calls.size(), callsAfterStop) << "a muted source is not stopped again and again";
  p->FadeOutOrMute();
  EXPECT_EQ(p->bgmPlayerState, BgmPlayerState::Mute) << "fading out a muted player does nothing";
}

TEST_F(MusicFixture, ChosenAgainWhileFadingOutItFadesBackFromWhereItWas) {
  BgmPlayer* title = AddPlayer("bgm_title", true);
  BgmsPlayer& bgms = h.scene().CreateObject("Bgms").AddComponent<BgmsPlayer>();
  bgms.bgmPlayersArray = {title};
  h.Start();
  const int voice = title->bgmAudioSource->voice();
  bgms.ChangeBgm_Fade(5);  // outside the array: everything fades out
  EXPECT_EQ(title->bgmPlayerState, BgmPlayerState::FadeOut);
  Ticks(50);
  const float half = title->currentVolume;
  EXPECT_NEAR(half, 0.3f, 0.013f);
  ASSERT_EQ(h.audio.voices.count(voice), 1u);
  EXPECT_FLOAT_EQ(h.audio.voices[voice].volume, half) << "what the port plays is what the player says";
  bgms.ChangeBgm_Fade(0);
  EXPECT_EQ(title->bgmPlayerState, BgmPlayerState::FadeIn);
  // Heard rising from half volume, never cut to silence on the way.
  float last = half;
  for (int tick = 0; tick < 60; ++tick) {
    Ticks(1);
    ASSERT_EQ(h.audio.voices.count(voice), 1u) << "silent at tick " << tick;
    EXPECT_GE(h.audio.voices[voice].volume, last);
    last = h.audio.voices[voice].volume;
  }
  EXPECT_FLOAT_EQ(last, 0.6f);
  EXPECT_EQ(MusicStarts(), 1) << "the track was not restarted";
  EXPECT_TRUE(h.Logged("BgmsPlayer - ChangeBgm_Fade"));
}

// A cross-fade: both tracks are heard at once, each on its own voice and at its own volume.
TEST_F(MusicFixture, CrossFadeMixesBothTracksAndStopAllMutes) {
  BgmPlayer* a = AddPlayer("bgm_title", true);
  BgmPlayer* b = AddPlayer("bgm_other", false);
  BgmsPlayer& bgms = h.scene().CreateObject("Bgms").AddComponent<BgmsPlayer>();
  bgms.bgmPlayersArray = {a, b};
  h.Start();
  bgms.ChangeBgm_Fade(1);
  const int va = a->bgmAudioSource->voice();
  const int vb = b->bgmAudioSource->voice();
  ASSERT_NE(va, vb);
  EXPECT_EQ(a->bgmPlayerState, BgmPlayerState::FadeOut);
  EXPECT_EQ(b->bgmPlayerState, BgmPlayerState::FadeIn);
  Ticks(50);
  ASSERT_EQ(h.audio.voices.count(va), 1u);
  ASSERT_EQ(h.audio.voices.count(vb), 1u);
  EXPECT_EQ(h.audio.voices[va].clip, "bgm_title");
  EXPECT_EQ(h.audio.voices[vb].clip, "bgm_other");
  EXPECT_NEAR(h.audio.voices[va].volume, 0.3f, 0.013f);
  EXPECT_NEAR(h.audio.voices[vb].volume, 0.3f, 0.013f);
  // Chosen again half way, A rises from where it was while B falls.
  bgms.ChangeBgm_Fade(0);
  Ticks(10);
  EXPECT_GT(h.audio.voices[va].volume, 0.3f);
  EXPECT_LT(h.audio.voices[vb].volume, 0.3f);
  Ticks(110);
  EXPECT_EQ(a->bgmPlayerState, BgmPlayerState::Play);
  EXPECT_EQ(b->bgmPlayerState, BgmPlayerState::Mute);
  EXPECT_EQ(h.audio.voices.count(vb), 0u) << "the faded-out track is stopped";
  EXPECT_FLOAT_EQ(h.audio.voices[va].volume, 0.6f);
  bgms.StopBgm();
  Ticks(1);
  EXPECT_TRUE(h.audio.voices.empty());
  EXPECT_TRUE(h.Logged("BgmPlayer - StopBgm"));
}

}  // namespace
}  // namespace rsd
