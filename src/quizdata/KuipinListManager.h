#pragma once
// Quiz numbers that the house rules affect, for reviewing the bank in the debug review mode. It
// sits beside the loader because the loader fills kuipinList while it reads the bank.
#include <vector>

#include "engine/Singleton.h"

namespace rsd {

class KuipinListManager : public eng::SingletonService<KuipinListManager> {
 public:
  void Awake() override { CheckInstance(); }

  std::vector<int> kuipinList;   // open pinfu shape (fixed 30 fu), filled by the loader
  std::vector<int> kuitanList;   // open all-simples, from configuration
  std::vector<int> pindumoList;  // self-drawn pinfu, from configuration
};

}  // namespace rsd
