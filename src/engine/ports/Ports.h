#pragma once
// Everything outside the process, as one bundle the scene hands to its objects.
#include "engine/ports/AnswerHistory.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Clock.h"
#include "engine/ports/KeyValueStore.h"
#include "engine/ports/MobileAds.h"
#include "engine/ports/Random.h"
#include "engine/ports/ScreenCapture.h"
#include "engine/ports/TextResources.h"
#include "engine/ports/UrlOpener.h"

namespace eng {

struct Ports {
  KeyValueStore* store = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  TextResources* text = nullptr;
  Audio* audio = nullptr;
  UrlOpener* url = nullptr;
  ScreenCapture* capture = nullptr;
  ShareSheet* share = nullptr;
  MobileAds* ads = nullptr;
  AnswerHistory* history = nullptr;
  const char* version = "1.0.0";
};

}  // namespace eng
