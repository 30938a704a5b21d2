#pragma once

#include <sys/types.h>

namespace bench {

/// The display that the game's windows open on: the one that the environment names, or else a virtual one of its own
/// for as long as this object lives, named in DISPLAY for the processes that start meanwhile.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    pid_t server_ = 0;
};

} // namespace bench
