/*
 * Builds a complete quiz display in a headless scene, draws hand-written quizzes on it and reads
 * back what the widgets hold. Hand fills a snapshot, Draw passes it to the setter, and the small
 * readers look at that same setter's images, so they show the state left by the last Draw. The
 * harness is already started when the fixture has been constructed.
 */
#pragma once
// A quiz display built on the headless harness, and a compact way to write fixture quizzes.
#include <string>
#include <vector>

#include "platform/headless/Harness.h"
#include "presentation/QuizDisplayBuilder.h"

namespace rsd::testing {

// The south wind, spelt by value: its name collides with the NAN macro of <cmath>.
inline constexpr GameEnum::Kaze kSouth = static_cast<GameEnum::Kaze>(1);

struct DisplayFixture {
  eng::headless::Harness h;
  eng::GameObject* canvas = nullptr;
  QuizDisplay d;
  CommonQuizSetter* s = nullptr;

  DisplayFixture() {
    canvas = &h.scene().CreateObject("canvas");
    d = BuildQuizDisplay(*canvas, {0, 0, 720, kQuizDisplayHeight});
    s = d.commonQuizSetter;
    h.Start();
  }

  eng::Image& hai(int k) const { return *s->haiImages[static_cast<std::size_t>(k)]; }
  // Relative to the parent, so the scale of the row does not enter into it.
  eng::Vec2 pos(const eng::Image& img) const { return img.gameObject().transform.localPosition; }
  eng::Vec2 size(const eng::Image& img) const { return img.gameObject().transform.size; }
  std::string key(const eng::Image& img) const { return img.sprite != nullptr ? img.sprite->key : std::string(); }
  bool shown(const eng::Image& img) const { return img.gameObject().activeSelf(); }
  bool marker(int k) const { return s->pocchiImagesObject[static_cast<std::size_t>(k)]->activeSelf(); }
  int shownHai() const {
    int n = 0;
    for (auto* i : s->haiImages) n += i->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  void Draw(const QuizDisplaySnapshot& snap, bool activate = false) { s->Draw(snap, QuizDisplayConstants{}, activate); }
};

// The score fields get plain values, 1 han, 30 fu and 1000 points, so a test overrides only those
// it checks.
inline QuizDisplaySnapshot Hand(std::vector<TileList> furo, TileList tehai, std::string agari,
                                TileList dora = {}, GameEnum::Kaze jikaze = kSouth) {
  QuizDisplaySnapshot s;
  s.quiz.furoHaiList = std::move(furo);
  s.quiz.tehaiList = std::move(tehai);
  s.quiz.agariHai = std::move(agari);
  s.quiz.doraList = std::move(dora);
  s.quiz.jikaze = jikaze;
  s.fanSum = 1;
  s.floorFu = 30;
  s.beforeFu = 30;
  s.actualScore = 1000;
  s.viewScore = 1000;
  return s;
}

// Sprite keys follow the picture index: "hai_00".."hai_74".
inline std::string Key(int index) {
  // Pads to two digits: 4 gives "hai_04" and 74 gives "hai_74".
  return std::string("hai_") + (index < 10 ? "0" : "") + std::to_string(index);
}

}  // namespace rsd::testing
