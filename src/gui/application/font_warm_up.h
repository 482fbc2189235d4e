#pragma once

#include <thread>

namespace balvento {

// Reads the system's font list on a thread of its own while the title screen
// is built and its window created: the first text the screen draws would
// otherwise wait for the whole list, a few milliseconds of the first frame.
// The list is shared by every thread; the program's own text waits only for
// what is not read yet. Made after the application object, ended before it.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread reader_;
};

}  // namespace balvento
