/*
 * Runs the registered benchmarks inside one QApplication, whose platform has to be chosen before
 * it is constructed.
 */
#include "BenchCommon.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    velmora::bench::runReleasesBeforeExit();
    return 0;
}
