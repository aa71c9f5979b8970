#pragma once
// The candidate answer lists. Each is ascending (limit grades in enumeration order), so
// list neighbours are neighbouring values and the distractors drawn around an answer are plausible.
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "quizdata/GameEnum.h"

namespace rsd {

class QuizChoicesManager : public eng::SingletonService<QuizChoicesManager> {
 public:
  QuizChoicesManager();
  void Awake() override { CheckInstance(); }

  std::vector<int> fanChoicesList;
  std::vector<std::string> yakumanChoicesList;
  std::vector<int> fuChoicesList;
  std::vector<int> fuChoicesList_Before;
  std::vector<GameEnum::ManganInfo> manganInfoChoicesList;
  std::vector<int> scoreChoicesList_Actual;
  std::vector<int> scoreChoicesList_View;
  std::vector<int> scoreChoicesList_All;
  std::vector<int> scoreChoicesList_Split_Parent;
  std::vector<int> scoreChoicesList_Split_Child;  // parallel to scoreChoicesList_Split_Parent
  std::vector<int> scoreChoicesList_Actual_KiriageMangan_Parent;
  std::vector<int> scoreChoicesList_Actual_KiriageMangan_Child;
  std::vector<int> scoreChoicesList_View_KiriageMangan_Child;
  std::vector<int> scoreChoicesList_View_KiriageMangan_Parent;
  std::vector<int> scoreChoicesList_All_KiriageMangan;
  std::vector<int> scoreChoicesList_Split_Parent_KiriageMangan;
  std::vector<int> scoreChoicesList_Split_Child_KiriageMangan;  // parallel to the previous list
  // A hand paid as more than one yakuman (double yakuman, stacked yakuman): one to six yakuman.
  std::vector<int> scoreChoicesList_MultipleYakuman_Child;
  std::vector<int> scoreChoicesList_MultipleYakuman_Parent;
  std::vector<int> scoreChoicesList_MultipleYakuman_All;
  std::vector<int> scoreChoicesList_MultipleYakuman_Split_Parent;
  std::vector<int> scoreChoicesList_MultipleYakuman_Split_Child;  // parallel to the previous list
};

}  // namespace rsd
