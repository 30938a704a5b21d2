#pragma once

#include "tests/support/Driver.h"

#include <iosfwd>

namespace drive {

inline constexpr std::string_view ScriptHelp = R"(Commands, one a line on standard input:
  tap TARGET | hold TARGET SECONDS | drag TARGET to TARGET [to TARGET]... | wheel STEPS | type TEXT | back
  wait SECONDS | until TARGET | minimise | restore
  echo TEXT | labels | tree | shot FILE.png | try COMMAND (prints why a command cannot be carried out, and goes on)
A TARGET is an object's name, a label's text in double quotes, or X Y in window pixels.)";

/// Carries out one line of a script; throws `DriverError` for one that is malformed or fails.
void RunCommand(Driver& driver, std::string_view line, std::ostream& out);

} // namespace drive
