#pragma once
// The three stored records of reviewing: whether the player went to review, the first start of
// the app (UTC) and the last review request. Each loads on its first frame and saves one key.
#include "engine/Engine.h"

namespace rsd {

class UserReviewedManager : public eng::SingletonService<UserReviewedManager> {
 public:
  void Awake() override { CheckInstance(); }
  void Start() override { LoadData(); }
  void LoadData();
  void SaveData();

  bool IsUserReviewed = false;
};

class UserStartAppDateManager : public eng::SingletonService<UserStartAppDateManager> {
 public:
  void Awake() override { CheckInstance(); }
  void Start() override { LoadData(); }
  void LoadData();
  void SaveData();

  eng::DateTime StartAppDateTime = eng::DateTime::MinValue();
};

class LastReviewRequestDatetimeManager : public eng::SingletonService<LastReviewRequestDatetimeManager> {
 public:
  void Awake() override { CheckInstance(); }
  void Start() override { LoadData(); }
  void LoadData();
  void SaveData();

  eng::DateTime LastReviewRequestDatetime = eng::DateTime::MinValue();
};

}  // namespace rsd
