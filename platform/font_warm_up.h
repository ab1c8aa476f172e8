// Fontconfig reads its whole configuration (some forty files) the first time any text is
// measured: a sixth of the program's start. It can be read on a thread of its own while Qt itself
// starts, which needs no fonts, and be ready when the first text is laid out.
#pragma once

#include <thread>

namespace qm {

class FontConfigWarmUp {
public:
    // Starts reading the configuration and the font list.
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until it has been read. Called before the first text is measured, so that Qt takes
    // the configuration read here instead of reading a second one beside it.
    void join();

private:
    std::thread thread_;
};

}  // namespace qm
