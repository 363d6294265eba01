#pragma once

namespace BenchMain {

enum class Platform {
    Offscreen,          // always the offscreen platform
    OffscreenUnlessSet, // offscreen unless QT_QPA_PLATFORM names another
};

// The body of every benchmark program's main(): the application object on the chosen
// platform, then the benchmarks named on the command line.
int run(int argc, char **argv, Platform platform = Platform::Offscreen);

} // namespace BenchMain
