// One frame of a quiz-like screen (40 tiles, 30 labels) at 720 x 1280 in the software renderer.
// Target: under 4 ms a frame with warm caches. The empty frame (clear only) is the baseline.
//   RSD_RESOURCE_DIR overrides where the tile pictures are read from.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "platform/sdl/Demo.h"
#include "platform/sdl/Offscreen.h"

namespace {

std::filesystem::path Resources() {
  if (const char* env = std::getenv("RSD_RESOURCE_DIR")) return env;
  return RSD_BENCH_RESOURCE_DIR;
}

std::shared_ptr<eng::sdl::FontLibrary> Fonts() {
  static auto fonts = std::make_shared<eng::sdl::FontLibrary>();
  return fonts;
}

void Label(benchmark::State& state, eng::sdl::OffscreenRenderer& r) {
  const bool real = std::filesystem::exists(Resources() / "tiles" / "hai_00@2x.png");
  state.SetLabel(real ? "tile pictures" : "placeholders (no tile pictures found)");
  state.counters["textures"] = static_cast<double>(r.renderer().cachedSprites() + r.renderer().cachedTexts());
}

void BM_EmptyFrame(benchmark::State& state) {
  eng::Scene scene(eng::Ports{});
  eng::sdl::OffscreenRenderer r(720, 1280, Resources(), Fonts());
  for (auto _ : state) r.Render(scene);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_BusyFrame(benchmark::State& state) {
  eng::Scene scene(eng::Ports{});
  eng::sdl::BuildBusyScene(scene, 40, 30);
  eng::sdl::OffscreenRenderer r(720, 1280, Resources(), Fonts());
  r.Render(scene);  // pictures and label textures load once
  for (auto _ : state) r.Render(scene);
  Label(state, r);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// Every label changes every frame: the text is laid out and rasterised again each time.
void BM_BusyFrameAllLabelsChanging(benchmark::State& state) {
  eng::Scene scene(eng::Ports{});
  eng::GameObject& root = eng::sdl::BuildBusyScene(scene, 40, 30);
  std::vector<eng::Text*> labels;
  for (eng::GameObject* c : root.children()) {
    if (auto* t = c->GetComponent<eng::Text>()) labels.push_back(t);
  }
  eng::sdl::OffscreenRenderer r(720, 1280, Resources(), Fonts());
  r.Render(scene);
  long frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->text = "<size=30>" + std::to_string(frame % 1000) + "</size>符 " + std::to_string(i) + "飜";
    r.Render(scene);
  }
  Label(state, r);
}
BENCHMARK(BM_BusyFrameAllLabelsChanging)->Unit(benchmark::kMillisecond);

// The same frame at a phone's 1080 x 1920.
void BM_BusyFrame1080(benchmark::State& state) {
  eng::Scene scene(eng::Ports{});
  eng::sdl::BuildBusyScene(scene, 40, 30);
  eng::sdl::OffscreenRenderer r(1080, 1920, Resources(), Fonts());
  r.Render(scene);
  for (auto _ : state) r.Render(scene);
  Label(state, r);
}
BENCHMARK(BM_BusyFrame1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
