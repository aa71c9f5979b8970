#include <gtest/gtest.h>

#include <algorithm>

#include "engagement/AppReview.h"
#include "engagement/ReviewRecords.h"
#include "persistence/DebugModeManager.h"
#include "persistence/GameConfig.h"
#include "persistence/PrefsStore.h"
#include "platform/headless/Harness.h"

namespace rsd {
namespace {

using eng::DateTime;
constexpr const char* kReviewedKey = "IsUserReviewedPrefsKey";
constexpr const char* kStartKey = "StartAppDateTimePrefsKey";
constexpr const char* kLastKey = "LastReviewRequestDatetimePrefsKey";

struct ReviewScene {
  explicit ReviewScene(std::shared_ptr<eng::headless::MemoryStore> s, bool debugMode = false)
      : store(std::move(s)), h(store) {
    eng::GameObject& services = h.scene().CreateObject("Services");
    services.AddComponent<GameConfig>();
    auto& debug = services.AddComponent<DebugModeManager>();
    debug.LogEnabled = true;
    debug.DebugModeFlag = debugMode;
    reviewed = &services.AddComponent<UserReviewedManager>();
    startDate = &services.AddComponent<UserStartAppDateManager>();
    lastRequest = &services.AddComponent<LastReviewRequestDatetimeManager>();
    eng::GameObject& screen = h.scene().CreateObject("ReviewRequestCanvas");
    facade = &screen.AddComponent<AppReviewFacade>();
    facade->appReviewTransitter = &screen.AddComponent<AppReviewTransitter>();
  }
  std::shared_ptr<eng::headless::MemoryStore> store;
  eng::headless::Harness h;
  UserReviewedManager* reviewed;
  UserStartAppDateManager* startDate;
  LastReviewRequestDatetimeManager* lastRequest;
  AppReviewFacade* facade;
};

std::shared_ptr<eng::headless::MemoryStore> NewStore() { return std::make_shared<eng::headless::MemoryStore>(); }

TEST(ReviewRecords, FirstStartRecordsTheStartOnceAndSecondStartKeepsIt) {
  auto store = NewStore();
  const DateTime firstStart = DateTime::FromCivil(2026, 4, 1, 8, 30, 0, eng::DateTimeKind::Utc);
  {
    ReviewScene s(store);
    s.h.clock.SetUtc(firstStart);
    s.h.Start();
    EXPECT_FALSE(s.reviewed->IsUserReviewed);
    EXPECT_FALSE(store->HasKey(kReviewedKey)) << "nothing is written for the reviewed flag";
    EXPECT_EQ(s.startDate->StartAppDateTime, firstStart);
    const auto& durable = store->durable();
    ASSERT_TRUE(durable.count(kStartKey));
    const std::string startText = std::get<std::string>(durable.at(kStartKey));
    EXPECT_GT(std::stoll(startText), 0) << "a UTC date-time stores as a positive number";
    EXPECT_EQ(std::get<std::string>(durable.at(kLastKey)), "0");
    EXPECT_EQ(s.lastRequest->LastReviewRequestDatetime, DateTime::MinValue());
    EXPECT_TRUE(s.h.Logged("@@@" + firstStart.ToIso()));
  }
  ReviewScene s(store);
  s.h.clock.SetUtc(firstStart.AddDays(30));
  s.h.Start();
  EXPECT_EQ(s.startDate->StartAppDateTime, firstStart);
  EXPECT_EQ(s.startDate->StartAppDateTime.Kind(), eng::DateTimeKind::Utc);
  EXPECT_TRUE(s.h.Logged("@@@" + firstStart.ToIso()));
}

// The store page must open only after the reviewed flag is durable.
class CheckingOpener : public eng::UrlOpener {
 public:
  explicit CheckingOpener(const eng::headless::MemoryStore& s) : store(s) {}
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    auto it = store.durable().find(kReviewedKey);
    flagDurableAtOpen = it != store.durable().end() && std::get<std::int32_t>(it->second) == 1;
    return true;
  }
  const eng::headless::MemoryStore& store;
  std::vector<std::string> opened;
  bool flagDurableAtOpen = false;
};

TEST(AppReview, ReviewButtonStoresTheFlagBeforeOpeningTheProjectPage) {
  auto store = NewStore();
  ReviewScene s(store);
  CheckingOpener opener(*store);
  s.h.ports().url = &opener;
  s.h.Start();
  s.facade->OnReviewButton();
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], GameConfig::Instance()->ProjectPageUrl);
  EXPECT_TRUE(opener.flagDurableAtOpen);
  EXPECT_TRUE(s.reviewed->IsUserReviewed);
  EXPECT_TRUE(s.h.Logged("レビュー画面へ遷移なりなんなり"));
  s.facade->OnBugReportButton();
  ASSERT_EQ(opener.opened.size(), 2u);
  EXPECT_EQ(opener.opened[1], GameConfig::Instance()->BugReportUrl);
  EXPECT_TRUE(s.h.Logged("バグ報告"));
}

TEST(ReviewRecords, DebugModeReportsNotReviewedAndNoRequestButKeepsTheStore) {
  auto store = NewStore();
  store->SetInt(kReviewedKey, 1);
  PrefsStore::SetPrefsData(*store, eng::headless::ManualClock(), kLastKey,
                           DateTime::FromCivil(2026, 2, 1, 0, 0, 0, eng::DateTimeKind::Utc));
  store->Flush();
  const auto before = store->durable();
  {
    ReviewScene s(store, /*debugMode=*/true);
    s.h.Start();
    EXPECT_FALSE(s.reviewed->IsUserReviewed);
    EXPECT_EQ(s.lastRequest->LastReviewRequestDatetime, DateTime::MinValue());
    EXPECT_EQ(store->durable().at(kReviewedKey), before.at(kReviewedKey));
    EXPECT_EQ(store->durable().at(kLastKey), before.at(kLastKey));
  }
  ReviewScene s(store, /*debugMode=*/false);
  s.h.Start();
  EXPECT_TRUE(s.reviewed->IsUserReviewed);
  EXPECT_EQ(s.lastRequest->LastReviewRequestDatetime, DateTime::FromCivil(2026, 2, 1));
}

TEST(ReviewRecords, UnreadableDatesAreLoggedAndLeftInTheStore) {
  auto store = NewStore();
  store->SetText(kStartKey, "12abc");
  store->SetText(kLastKey, "");
  store->SetText(kReviewedKey, "yes");
  store->Flush();
  ReviewScene s(store);
  s.h.Start();
  s.h.Step();
  EXPECT_EQ(s.startDate->StartAppDateTime, DateTime::MinValue());
  EXPECT_EQ(s.lastRequest->LastReviewRequestDatetime, DateTime::MinValue());
  EXPECT_FALSE(s.reviewed->IsUserReviewed);
  for (const char* key : {kStartKey, kLastKey, kReviewedKey}) {
    const bool named = std::any_of(s.h.logLines.begin(), s.h.logLines.end(),
                                   [&](const std::string& l) { return l.find(key) != std::string::npos; });
    EXPECT_TRUE(named) << key;
  }
  EXPECT_EQ(*store->GetText(kStartKey), "12abc") << "the first-start record is not overwritten";
  EXPECT_EQ(*store->GetText(kLastKey), "");
}

TEST(StartUpLabels, VersionAndUpdateNote) {
  eng::headless::Harness h;
  h.ports().version = "2.3.4";
  eng::GameObject& v = h.scene().CreateObject("VersionText");
  v.AddComponent<eng::Text>();
  v.AddComponent<VersionTextSetter>();
  eng::GameObject& a = h.scene().CreateObject("AppVersionText");
  a.AddComponent<eng::Text>();
  auto& appVersion = a.AddComponent<AppVersionSetter>();
  eng::GameObject& note = h.scene().CreateObject("UpdateNote");
  note.SetActive(false);
  eng::GameObject& noteHolder = h.scene().CreateObject("UpdateNoteHolder");
  auto& displayer = noteHolder.AddComponent<UpdateNoteDisplayer>();
  displayer.updateNoteObject = &note;
  displayer.updateNoteText = &note.CreateChild("UpdateNoteText").AddComponent<eng::Text>();
  h.Start();
  EXPECT_EQ(h.TextOf("VersionText"), "Ver.2.3.4");
  appVersion.SetText();
  EXPECT_EQ(h.TextOf("AppVersionText"), "Ver.2.3.4");
  EXPECT_TRUE(h.Logged("AppVersionSetter - SetText"));
  EXPECT_TRUE(note.activeSelf());
  // The note names the version the platform reports, as the label beside it does.
  EXPECT_EQ(h.TextOf("UpdateNoteText"), "Ver.2.3.4\u3000アプリのアイコンをリニューアルしました");
}

}  // namespace
}  // namespace rsd
