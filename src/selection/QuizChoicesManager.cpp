#include "selection/QuizChoicesManager.h"

namespace rsd {

// The values were derived once from the score arithmetic over every hand shape a quiz can carry:
// han 1..13 and the limits, rounded fu 20 (self-drawn pinfu, 2 han up), 25 (seven pairs, 2 han up
// on a discard, 3 up self-drawn) and 30..140, dealer and non-dealer, discard and self-draw, with
// the round-up-mangan rule off and on. The bank-wide test in tests/selection checks that every
// answer the shipped bank can ask is present.
QuizChoicesManager::QuizChoicesManager()
    : fanChoicesList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
      yakumanChoicesList{"天和",   "地和",     "大三元",   "四暗刻", "字一色", "緑一色",
                         "清老頭", "九蓮宝燈", "国士無双", "大四喜", "小四喜", "四槓子"},
      fuChoicesList{20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140},
      fuChoicesList_Before{20, 22, 24, 25, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58,
                           60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98, 100,
                           102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 126, 128, 130, 132, 134},
      manganInfoChoicesList{GameEnum::ManganInfo::MANGAN, GameEnum::ManganInfo::HANEMAN, GameEnum::ManganInfo::BAIMAN,
                            GameEnum::ManganInfo::SANBAIMAN, GameEnum::ManganInfo::YAKUMAN},
      scoreChoicesList_Actual{1000, 1100, 1300, 1500, 1600, 2000, 2100, 2300, 2400, 2600, 2700, 2900, 3000, 3100,
                              3200, 3400, 3600, 3900, 4000, 4200, 4300, 4400, 4500, 4700, 4800, 5200, 5300, 5400,
                              5800, 5900, 6000, 6300, 6400, 6800, 6900, 7100, 7200, 7700, 7800, 7900, 8000, 8700,
                              9600, 10600, 10800, 11600, 11700, 12000, 16000, 18000, 24000, 32000, 36000, 48000},
      scoreChoicesList_View{1000, 1300, 1500, 1600, 2000, 2300, 2400, 2600, 2900, 3200, 3400, 3600, 3900,
                            4200, 4400, 4500, 4800, 5200, 5300, 5800, 6300, 6400, 6800, 7100, 7700, 8000,
                            8700, 9600, 10600, 11600, 12000, 16000, 18000, 24000, 32000, 36000, 48000},
      scoreChoicesList_All{500,  700,  800,  1000, 1200, 1300, 1500, 1600, 1800, 2000,  2100,
                           2300, 2600, 2900, 3200, 3600, 3900, 4000, 6000, 8000, 12000, 16000},
      scoreChoicesList_Split_Parent{500,  700,  800,  1000, 1200, 1300, 1500, 1600, 1800, 2000,  2100,
                                    2300, 2600, 2900, 3200, 3600, 3900, 4000, 6000, 8000, 12000, 16000},
      scoreChoicesList_Split_Child{300,  400,  400,  500,  600,  700,  800,  800,  900,  1000, 1100,
                                   1200, 1300, 1500, 1600, 1800, 2000, 2000, 3000, 4000, 6000, 8000},
      scoreChoicesList_Actual_KiriageMangan_Parent{1500, 2000, 2100, 2400,  2900,  3000,  3400,  3600,
                                                   3900, 4400, 4500, 4800,  5300,  5400,  5800,  6000,
                                                   6300, 6800, 6900, 7700,  7800,  8700,  9600,  10600,
                                                   10800, 11600, 11700, 12000, 18000, 24000, 36000, 48000},
      scoreChoicesList_Actual_KiriageMangan_Child{1000, 1100, 1300, 1500, 1600, 2000,  2300,  2400, 2600,
                                                  2700, 2900, 3100, 3200, 3600, 3900,  4000,  4200, 4300,
                                                  4500, 4700, 5200, 5800, 5900, 6400,  7100,  7200, 7700,
                                                  7900, 8000, 12000, 16000, 24000, 32000},
      scoreChoicesList_View_KiriageMangan_Child{1000, 1300, 1600, 2000, 2300, 2600, 2900, 3200,  3600,  3900,  4200,
                                                4500, 5200, 5800, 6400, 7100, 7700, 8000, 12000, 16000, 24000, 32000},
      scoreChoicesList_View_KiriageMangan_Parent{1500, 2000, 2400, 2900, 3400,  3900,  4400,  4800,  5300,  5800,  6300,
                                                 6800, 7700, 8700, 9600, 10600, 11600, 12000, 18000, 24000, 36000, 48000},
      scoreChoicesList_All_KiriageMangan{500,  700,  800,  1000, 1200, 1300, 1500, 1600, 1800, 2000,  2100,
                                         2300, 2600, 2900, 3200, 3600, 3900, 4000, 6000, 8000, 12000, 16000},
      scoreChoicesList_Split_Parent_KiriageMangan{500,  700,  800,  1000, 1200, 1300, 1500, 1600, 1800, 2000,  2100,
                                                  2300, 2600, 2900, 3200, 3600, 3900, 4000, 6000, 8000, 12000, 16000},
      scoreChoicesList_Split_Child_KiriageMangan{300,  400,  400,  500,  600,  700,  800,  800,  900,  1000, 1100,
                                                 1200, 1300, 1500, 1600, 1800, 2000, 2000, 3000, 4000, 6000, 8000},
      scoreChoicesList_MultipleYakuman_Child{32000, 64000, 96000, 128000, 160000, 192000},
      scoreChoicesList_MultipleYakuman_Parent{48000, 96000, 144000, 192000, 240000, 288000},
      scoreChoicesList_MultipleYakuman_All{16000, 32000, 48000, 64000, 80000, 96000},
      scoreChoicesList_MultipleYakuman_Split_Parent{16000, 32000, 48000, 64000, 80000, 96000},
      scoreChoicesList_MultipleYakuman_Split_Child{8000, 16000, 24000, 32000, 40000, 48000} {}

}  // namespace rsd
