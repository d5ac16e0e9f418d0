// The script's language: a command a line, each answered with one line of JSON.
#pragma once

#include <string>

#include "Player.h"

namespace script {

inline constexpr const char* kCommandsHelp =
    R"(Commands, one a line on standard input. Points are in 1024 x 768, origin bottom left.
  wait SECONDS                  let time pass
  down X Y, move X Y, up X Y    the finger; each takes one tick
  back                          the back key; takes one tick
  background, foreground        leave the application and come back
  shot FILE.png                 write a picture of the window
  state                         the scene, the count, the sounds started and the things seen
  # TEXT                        a comment)";

// The answer has no line end. A bad line changes nothing and is answered with {"error": "..."}.
std::string runCommand(Player& player, const std::string& line);

}  // namespace script
