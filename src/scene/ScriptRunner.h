#pragma once
// Runs a text script against the game, one command a line:
//   press <Enum>.<VALUE>   click the centre of the on-screen button carrying that value (or any
//                          button by object name) through the input routing; fails when it is
//                          missing, hidden, inactive or covered. A press the game drops (a lock
//                          is held) is not a failure: a finger's would be dropped too.
//   answer right|wrong     press an answer button that does / does not carry the right choice of
//                          the open question; fails when no question is open
//   key <name>             press the window's keyboard shortcut: 1 … 4, Enter or Escape (Escape
//                          closes a full-screen ad first); a key with nothing to press here only
//                          says so
//   wait <seconds>         let 0 to 3600 seconds of virtual time pass, in 60 Hz frames
//   type <text>            type into the visible text input, then end the edit
//   dump                   print "currentGameScene<TAB><state>", then "<name><TAB><text>" for every
//                          visible label in drawing order, line breaks written as \n, and
//                          "<name><TAB>[<picture key>]" for every visible picture
//   screenshot <file.png>  write a picture of the current frame (needs a renderer)
//   # …                    comment; blank lines are ignored
// An address a line opens (a link, a yaku's explanation page) is written as "# opened <address>".
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "scene/GameHarness.h"

namespace rsd {

class ScriptRunner {
 public:
  ScriptRunner(GameHarness& harness, std::ostream& out) : harness_(harness), out_(out) {}

  // Runs every line; stops at the first failing one with `error` naming its line number.
  bool Run(std::istream& script, std::string& error);
  bool RunLine(const std::string& line, std::string& error);

  // Writes the current frame to a file; false with a message when it could not.
  std::function<bool(const std::string& file, std::string& error)> screenshot;

 private:
  bool DoPress(const std::string& name, std::string& error);
  GameHarness& harness_;
  std::ostream& out_;
};

}  // namespace rsd
