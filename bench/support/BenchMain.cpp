#include "support/BenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace BenchMain {

int run(int argc, char **argv, Platform platform)
{
    if (platform == Platform::Offscreen || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchMain
