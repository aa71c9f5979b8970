#include "scene/StoreNotice.h"

#include "flow/FlowServices.h"
#include "scene/Ui.h"
#include "text/Text.h"

namespace rsd {

namespace {

namespace pal = ui::palette;

// Above every screen and the ad-free notice, below a full-screen test ad.
constexpr int kNoticeOrder = 50;
constexpr eng::Color kNoticeBackground = eng::Color::Rgb(0x5A, 0x2E, 0x22);
constexpr eng::Color kSavedBackground = pal::kFelt;

tx::Id OpenCause(eng::StoreProblem problem) {
  switch (problem) {
    case eng::StoreProblem::NewerVersion: return tx::store_cause_newer_version;
    case eng::StoreProblem::Damaged: return tx::store_cause_damaged;
    case eng::StoreProblem::ReadOnly: return tx::store_cause_read_only;
    case eng::StoreProblem::DiskFull: return tx::store_cause_disk_full;
    case eng::StoreProblem::InUse: return tx::store_cause_in_use;
    case eng::StoreProblem::None:
    case eng::StoreProblem::Unreadable: break;
  }
  return tx::store_cause_unopenable;
}

tx::Id SaveCause(eng::StoreProblem problem) {
  switch (problem) {
    case eng::StoreProblem::DiskFull: return tx::store_cause_disk_full;
    case eng::StoreProblem::InUse: return tx::store_cause_in_use;
    case eng::StoreProblem::ReadOnly: return tx::store_cause_unwritable;
    case eng::StoreProblem::Damaged: return tx::store_cause_damaged;
    case eng::StoreProblem::NewerVersion:
    case eng::StoreProblem::None:
    case eng::StoreProblem::Unreadable: break;
  }
  return tx::store_cause_write_failed;
}

std::string Line(tx::Id id) { return std::string(tx::Get(id)); }

}  // namespace

StoreNoticeText TitleNoticeText(const eng::StoreHealth& health) {
  if (health.openProblem != eng::StoreProblem::None) {
    return {tx::Format<tx::store_open_failed>(tx::Get(OpenCause(health.openProblem))),
            Line(tx::store_open_failed_detail)};
  }
  if (health.failing) {
    return {tx::Format<tx::store_failing>(tx::Get(SaveCause(health.saveProblem))), Line(tx::store_failing_detail)};
  }
  if (health.refusedRows > 0) {
    return {tx::Format<tx::store_refused_rows>(health.refusedRows), Line(tx::store_refused_rows_detail)};
  }
  return {};
}

StoreNoticeText SaveFailedText(eng::StoreProblem problem) {
  return {tx::Format<tx::store_save_failed>(tx::Get(SaveCause(problem))), Line(tx::store_save_failed_detail)};
}

StoreNoticeText SavedAgainText() { return {Line(tx::store_saved_again), Line(tx::store_saved_again_detail)}; }

void StoreNoticeDisplayer::Show(const std::string& head, const std::string& more) {
  const bool shown = !head.empty();
  if (panel->activeSelf() != shown) panel->SetActive(shown);
  if (headline->text != head) headline->text = head;
  if (detail->text != more) detail->text = more;
}

void StoreNoticeDisplayer::Update(float deltaSeconds) {
  eng::KeyValueStore* store = ports().store;
  if (store == nullptr || panel == nullptr) return;
  if (!started_) {
    // A store that could only be read is failing from the start; that is the title's to tell, not
    // news of a save that just failed.
    started_ = true;
    seenVersion_ = store->Health().version;
    seenFailures_ = store->Health().failedSaves;
    wasFailing_ = store->Health().failing;
  }
  if (store->Health().failing) {
    retryIn_ -= deltaSeconds;
    if (retryIn_ <= 0.0f) {
      retryIn_ = kRetrySeconds;
      // Its own retries failing again are no news.
      const bool news = store->Health().failedSaves != seenFailures_;
      store->Save();
      if (!news) seenFailures_ = store->Health().failedSaves;
    }
  } else {
    retryIn_ = kRetrySeconds;
  }

  const eng::StoreHealth& health = store->Health();
  if (health.version != seenVersion_ || health.failedSaves != seenFailures_) {
    seenVersion_ = health.version;
    if (health.failing && (!wasFailing_ || health.failedSaves != seenFailures_)) {
      const StoreNoticeText text = SaveFailedText(health.saveProblem);
      newsHead_ = text.head;
      newsDetail_ = text.detail;
      newsLeft_ = kNewsSeconds;
    } else if (!health.failing && wasFailing_) {
      const StoreNoticeText text = SavedAgainText();
      newsHead_ = text.head;
      newsDetail_ = text.detail;
      newsLeft_ = kNewsSeconds;
    }
    wasFailing_ = health.failing;
    seenFailures_ = health.failedSaves;
  }

  const bool saved = newsLeft_ > 0.0f && !health.failing;
  panel->GetComponent<eng::Image>()->color = saved ? kSavedBackground : kNoticeBackground;
  if (newsLeft_ > 0.0f) {
    newsLeft_ -= deltaSeconds;
    Show(newsHead_, newsDetail_);
    return;
  }
  const CurrentSceneManager* scene = CurrentSceneManager::Instance();
  if (scene != nullptr && scene->currentGameScene == GameEnum::GameScene::TITLE) {
    const StoreNoticeText text = TitleNoticeText(health);
    Show(text.head, text.detail);
  } else {
    Show("", "");
  }
}

void BuildStoreNotice(eng::Scene& scene) {
  eng::GameObject& root = ui::MakeScreenRoot(scene, "StoreNoticeCanvas", kNoticeOrder, false);
  StoreNoticeDisplayer& displayer = root.AddComponent<StoreNoticeDisplayer>();
  // Across the top, over the title's free band and the quiz screens' statistics strip; it takes no
  // presses, so nothing under it stops working.
  eng::GameObject& panel = ui::MakeRect(root, "StoreNotice", {ui::kWidth / 2, ui::kHeight - 48}, {700, 84},
                                        kNoticeBackground, 14);
  displayer.panel = &panel;
  displayer.headline = &ui::MakeText(panel, "StoreNoticeText", "", {0, 16}, {680, 34}, ui::type::kCaption, pal::kText,
                                     eng::TextAlign::MiddleCenter, true);
  displayer.detail =
      &ui::MakeText(panel, "StoreNoticeDetail", "", {0, -20}, {680, 32}, eng::kMinTextSize, pal::kText, eng::TextAlign::MiddleCenter);
  panel.SetActive(false);
}

}  // namespace rsd
