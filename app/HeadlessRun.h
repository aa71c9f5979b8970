#pragma once
// The app without a window: the whole game on the headless ports with virtual time, the stored
// settings in the data folder, the quiz bank from the resources folder, driven by a script of
// commands (press, answer, wait, type, dump, screenshot; see scene/ScriptRunner.h).
//
// Pictures. The headless ports draw nothing, so `screenshot <file.png>` and the capture behind the
// share button need a renderer from outside this file. The seam is `HeadlessHooks::renderer`:
// a factory called once, after the game is built and before its start-up phases run, with the
// game (its scene, and `capture.writer` for the share capture) and the resources folder. It
// returns the renderer, or null with a reason; the reason is reported only when a script asks for
// a screenshot, so a machine without fonts still runs scripts that take none. The renderer is
// destroyed before the game. Without a factory, `screenshot` fails with a message saying that
// this build has no renderer.
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "Options.h"

namespace rsd {
class GameHarness;
}

namespace app {

class HeadlessRenderer {
 public:
  virtual ~HeadlessRenderer() = default;
  // Writes the current frame as a PNG; false with `error` when it could not.
  virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
};

using HeadlessRendererFactory = std::function<std::unique_ptr<HeadlessRenderer>(
    rsd::GameHarness& game, const std::filesystem::path& resourceDir, std::string& whyNot)>;

struct HeadlessHooks {
  HeadlessRendererFactory renderer;
};

// Where the quiz bank and the other run-time files are read from: the --resources option; else
// the folder the build writes beside the executable (build/<preset>/resources) or an installed
// one (<bin>/resources); else the source tree's, which holds the quiz bank only.
// Whether `dir` holds both quiz bank files.
bool HasBank(const std::filesystem::path& dir);
std::filesystem::path HeadlessResourceDir(const Options& options);

// Runs `script` to its end or its first failing line. Dumps go to `out`; failures, store and bank
// problems to `err`. Returns 0 when every line ran, the whole bank loaded and the records were
// saved, 1 otherwise (a store file that could not be used, so the run went on in memory, included).
int RunHeadless(const Options& options, std::istream& script, std::ostream& out, std::ostream& err,
                const HeadlessHooks& hooks = {});

// The script from --script, else standard input.
int RunHeadless(const Options& options, const HeadlessHooks& hooks = {});

}  // namespace app
