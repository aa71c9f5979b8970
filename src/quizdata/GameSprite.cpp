#include "quizdata/GameSprite.h"

#include <cstdio>

namespace rsd {

const std::array<eng::Sprite, GameSprite::kSpriteCount>& GameSprite::DefaultSprites() {
  static const std::array<eng::Sprite, kSpriteCount> sprites = [] {
    std::array<eng::Sprite, kSpriteCount> s{};
    for (int i = 0; i < kSpriteCount; ++i) {
      char key[16];  // room for any int, so no optimisation level sees a truncation
      std::snprintf(key, sizeof key, "hai_%02d", i);
      const bool sideways = i >= kSidewaysOffset && i < kBackIndex;
      s[static_cast<std::size_t>(i)] = eng::Sprite{key, sideways ? eng::Vec2{80, 60} : eng::Vec2{60, 80}};
    }
    return s;
  }();
  return sprites;
}

}  // namespace rsd
