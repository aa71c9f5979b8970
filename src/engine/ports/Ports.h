#pragma once
// Everything outside the process, as one bundle the scene hands to its objects.
#include <string>

#include "engine/ports/AnswerHistory.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Clock.h"
#include "engine/ports/KeyValueStore.h"
#include "engine/ports/MobileAds.h"
#include "engine/ports/Random.h"
#include "engine/ports/RecordFiles.h"
#include "engine/ports/ScreenCapture.h"
#include "engine/ports/StorageKeeping.h"
#include "engine/ports/TextResources.h"
#include "engine/ports/UrlOpener.h"

namespace eng {

struct Ports {
  KeyValueStore* store = nullptr;
  Clock* clock = nullptr;
  SteadyClock* steady = nullptr;  // none: time is the frames' deltas
  Random* random = nullptr;
  TextResources* text = nullptr;
  Audio* audio = nullptr;
  UrlOpener* url = nullptr;
  ScreenCapture* capture = nullptr;
  ShareSheet* share = nullptr;
  Clipboard* clipboard = nullptr;
  MobileAds* ads = nullptr;
  AnswerHistory* history = nullptr;
  const StorageKeeping* keeping = nullptr;  // none: nothing to promise (the desktop's own files)
  RecordFiles* files = nullptr;  // none: no export and import on screen (the desktop has its command line)
  const char* version = "1.0.0";
  // The player's locale as the platform names it ("ja_JP.UTF-8", "en-US"; empty when none): it
  // chooses the first language until the player stores one.
  std::string locale;
  // A language for this run alone (--lang): 0 Japanese, 1 English, -1 none.
  int languageForRun = -1;
};

// What a platform supplies besides the store, the clock, the random source, the texts and the ads:
// the window's (sound, the browser, screenshots, the share sheet) or a recording stand-in.
struct PlatformPorts {
  Audio* audio = nullptr;
  UrlOpener* url = nullptr;
  ScreenCapture* capture = nullptr;
  ShareSheet* share = nullptr;
  Clipboard* clipboard = nullptr;
  std::string locale;
  int languageForRun = -1;
};

// A platform's ports, the locale left to the run.
inline PlatformPorts PlatformPortsOf(Audio* audio, UrlOpener* url, ScreenCapture* capture, ShareSheet* share,
                                     Clipboard* clipboard = nullptr) {
  PlatformPorts p;
  p.clipboard = clipboard;
  p.audio = audio;
  p.url = url;
  p.capture = capture;
  p.share = share;
  return p;
}
// The one way a run fills its ports: the window, the headless run and the benchmarks alike.
inline Ports MakePorts(KeyValueStore* store, Clock* clock, Random* random, TextResources* text,
                       const PlatformPorts& platform, MobileAds* ads = nullptr, AnswerHistory* history = nullptr) {
  Ports p;
  p.store = store;
  p.history = history;
  p.clock = clock;
  p.random = random;
  p.text = text;
  p.audio = platform.audio;
  p.url = platform.url;
  p.capture = platform.capture;
  p.share = platform.share;
  p.clipboard = platform.clipboard;
  p.locale = platform.locale;
  p.languageForRun = platform.languageForRun;
  p.ads = ads;
  return p;
}

}  // namespace eng
