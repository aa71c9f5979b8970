#pragma once
// One quiz as the bank writes it, and one fu-carrying tile group of its fu breakdown.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quizdata/GameEnum.h"

namespace rsd {

// entry[0] the yaku number, entry[1] its han; further numbers are kept but read by nothing.
using YakuEntry = std::vector<int>;
using TileList = std::vector<std::string>;

struct MentsuFu {
  TileList haiList;
  int fu = 0;

  MentsuFu() = default;
  MentsuFu(TileList tiles, int fuValue) : haiList(std::move(tiles)), fu(fuValue) {}
  // "[1m/1m/1m]" and "8": brackets dropped, codes split on "/", fu as a decimal integer.
  // Throws std::invalid_argument when the fu text is not an integer.
  MentsuFu(std::string_view groupText, std::string_view fuText);

  friend bool operator==(const MentsuFu&, const MentsuFu&) = default;
};

struct QuizData {
  int quizNum = 0;
  GameEnum::Kaze bakaze = GameEnum::Kaze::TON;
  GameEnum::Kaze jikaze = GameEnum::Kaze::TON;
  std::vector<TileList> furoHaiList;
  TileList tehaiList;
  std::string agariHai;
  std::vector<YakuEntry> orgYakuList;
  GameEnum::ManganInfo orgManganInfo = GameEnum::ManganInfo::NONE;
  TileList doraList;
  int orgFanSum = 999;
  GameEnum::TokushuAgari orgTokushuAgari = GameEnum::TokushuAgari::NONE;
  int orgFuteiFu = 0;
  GameEnum::TsumoFu orgTsumoFu = GameEnum::TsumoFu::NONE;
  GameEnum::TenpaiFu orgTenpaiFu = GameEnum::TenpaiFu::NONE;
  std::vector<MentsuFu> orgMentsuFuList;
  int orgBeforeFu = 0;
  int orgFloorFu = 0;

  QuizData() = default;
  QuizData(int quizNum_, GameEnum::Kaze bakaze_, GameEnum::Kaze jikaze_, std::vector<TileList> furoHaiList_,
           TileList tehaiList_, std::string agariHai_, std::vector<YakuEntry> orgYakuList_,
           GameEnum::ManganInfo orgManganInfo_, TileList doraList_, int orgFanSum_,
           GameEnum::TokushuAgari orgTokushuAgari_, int orgFuteiFu_, GameEnum::TsumoFu orgTsumoFu_,
           GameEnum::TenpaiFu orgTenpaiFu_, std::vector<MentsuFu> orgMentsuFuList_, int orgBeforeFu_,
           int orgFloorFu_)
      : quizNum(quizNum_),
        bakaze(bakaze_),
        jikaze(jikaze_),
        furoHaiList(std::move(furoHaiList_)),
        tehaiList(std::move(tehaiList_)),
        agariHai(std::move(agariHai_)),
        orgYakuList(std::move(orgYakuList_)),
        orgManganInfo(orgManganInfo_),
        doraList(std::move(doraList_)),
        orgFanSum(orgFanSum_),
        orgTokushuAgari(orgTokushuAgari_),
        orgFuteiFu(orgFuteiFu_),
        orgTsumoFu(orgTsumoFu_),
        orgTenpaiFu(orgTenpaiFu_),
        orgMentsuFuList(std::move(orgMentsuFuList_)),
        orgBeforeFu(orgBeforeFu_),
        orgFloorFu(orgFloorFu_) {}

  bool IsParent() const { return jikaze == GameEnum::Kaze::TON; }

  friend bool operator==(const QuizData&, const QuizData&) = default;
};

}  // namespace rsd
