#pragma once
// The 75 tile pictures: 37 faces upright (1m..9m, red 5m, 1p..9p, red 5p, 1s..9s, red 5s, 1j..7j),
// the same 37 sideways, and the tile back.
#include <array>

#include "engine/Singleton.h"
#include "engine/Widgets.h"

namespace rsd {

class GameSprite : public eng::SingletonService<GameSprite> {
 public:
  static constexpr int kSpriteCount = 75;
  static constexpr int kSidewaysOffset = 37;
  static constexpr int kBackIndex = 74;

  void Awake() override { CheckInstance(); }

  // Keys "hai_00".."hai_74"; 60×80 upright and back, 80×60 sideways.
  static const std::array<eng::Sprite, kSpriteCount>& DefaultSprites();

  std::array<eng::Sprite, kSpriteCount> haiSprites = DefaultSprites();
};

}  // namespace rsd
