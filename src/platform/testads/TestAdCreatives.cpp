#include "platform/testads/TestAdCreatives.h"

#include <cmath>
#include <string>

#include "text/Text.h"

namespace eng::testads {
namespace {

GameObject& Panel(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color, float radius = 0) {
  GameObject& o = parent.CreateChild(std::move(name));
  o.transform.localPosition = pos;
  o.transform.size = size;
  auto& img = o.AddComponent<Image>();
  img.color = color;
  img.cornerRadius = radius;
  return o;
}

Text& Label(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string text, int fontSize, Color color) {
  GameObject& o = parent.CreateChild(std::move(name));
  o.transform.localPosition = pos;
  o.transform.size = size;
  auto& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

GameObject& CloseButton(GameObject& parent, std::string name, Vec2 pos, std::function<void()> onClick) {
  const float s = TestAdCreatives::kCloseButtonSize;
  GameObject& b = Panel(parent, std::move(name), pos, {s, s}, Color::Rgb(40, 40, 40, 0.9f), s / 2);
  auto& button = b.AddComponent<Button>();
  button.onClick = std::move(onClick);
  Label(b, b.name() + "Label", {0, 0}, {s, s}, "×", 56, Color::White());
  return b;
}

}  // namespace

GameObject& CreateTestAdCanvas(Scene& scene, TestAdNetwork& network, float rewardedSeconds) {
  GameObject& root = scene.CreateObject("TestAdCanvas");
  root.transform.localPosition = {kCanvasWidth / 2, kCanvasHeight / 2};
  root.transform.size = {kCanvasWidth, kCanvasHeight};
  root.AddComponent<Canvas>().sortingOrder = TestAdCreatives::kSortingOrder;
  auto& c = root.AddComponent<TestAdCreatives>(network, rewardedSeconds);

  const float halfH = kCanvasHeight / 2;
  const float bh = TestAdCreatives::kBannerHeight;
  c.banner = &Panel(root, "TestAdBanner", {0, -halfH + bh / 2}, {kCanvasWidth, bh}, Color::Rgb(255, 236, 153));
  c.banner->AddComponent<Button>().onClick = [&network] { network.ClickBanner(); };
  Label(*c.banner, "TestAdBannerLabel", {0, 0}, {kCanvasWidth, bh}, "", 34, Color::Rgb(60, 60, 60))
      .Bind(tx::Live(tx::test_ad_banner));

  const float closeX = kCanvasWidth / 2 - TestAdCreatives::kCloseButtonSize / 2 - 24;
  const float closeY = halfH - TestAdCreatives::kCloseButtonSize / 2 - 24;

  c.interstitial = &Panel(root, "TestAdInterstitial", {0, 0}, {kCanvasWidth, kCanvasHeight}, Color::Rgb(24, 64, 120));
  Label(*c.interstitial, "TestAdInterstitialLabel", {0, 80}, {640, 200}, "", 44, Color::White())
      .Bind(tx::Live(tx::test_ad_interstitial));
  c.interstitialClose = &CloseButton(*c.interstitial, "TestAdInterstitialClose", {closeX, closeY},
                                     [&network] { network.CloseShowing(); });

  c.rewarded = &Panel(root, "TestAdRewarded", {0, 0}, {kCanvasWidth, kCanvasHeight}, Color::Rgb(20, 90, 60));
  Label(*c.rewarded, "TestAdRewardedLabel", {0, 160}, {640, 200}, "", 44, Color::White())
      .Bind(tx::Live(tx::test_ad_rewarded));
  c.rewardedCountdown = &Label(*c.rewarded, "TestAdRewardedCountdown", {0, -80}, {640, 160}, "", 72, Color::White());
  c.rewardedClose = &CloseButton(*c.rewarded, "TestAdRewardedClose", {closeX, closeY}, [&network] { network.CloseShowing(); });

  c.banner->SetActive(false);
  c.interstitial->SetActive(false);
  c.rewarded->SetActive(false);
  return root;
}

void TestAdCreatives::OnRewardedShown() {
  rewardedRunning_ = true;
  rewardDone_ = false;
  remaining_ = rewardedSeconds_;
}

void TestAdCreatives::Update(float dt) {
  const auto bannerNow = network_.VisibleBanner();
  if (banner != nullptr) {
    banner->SetActive(bannerNow.has_value());
    if (bannerNow) {
      const float halfH = kCanvasHeight / 2;
      const float y = bannerNow->position == AdPosition::Top ? halfH - kBannerHeight / 2 : -halfH + kBannerHeight / 2;
      banner->transform.localPosition = {0, y};
    }
  }

  const Showing showing = network_.CurrentlyShowing();
  if (interstitial != nullptr) interstitial->SetActive(showing == Showing::Interstitial);
  if (rewarded == nullptr) return;
  rewarded->SetActive(showing == Showing::Rewarded);
  if (showing != Showing::Rewarded) {
    rewardedRunning_ = false;
    return;
  }
  if (!rewardedRunning_) OnRewardedShown();
  if (!rewardDone_) {
    remaining_ -= dt;
    if (remaining_ <= 0) {
      remaining_ = 0;
      rewardDone_ = true;
      network_.CompleteRewardedVideo();
    }
  }
  if (rewardedCountdown != nullptr) {
    rewardedCountdown->fontSize = rewardDone_ ? 44 : 96;
    rewardedCountdown->text = rewardDone_ ? std::string(tx::Get(tx::test_ad_reward_earned))
                                          : std::to_string(static_cast<int>(std::ceil(remaining_)));
  }
  // As on the network's own test video: the close button comes with the reward.
  if (rewardedClose != nullptr) rewardedClose->SetActive(rewardDone_);
}

GameObject& CreateAdEventPump(Scene& scene, TestAdNetwork& network) {
  GameObject& pump = scene.CreateObject("AdEventPump");
  pump.AddComponent<AdEventPump>(network);
  return pump;
}

}  // namespace eng::testads
