/*
 * Runs the registered benchmarks while an application exists, which their windows and screen grabs
 * need.
 */
#include <benchmark/benchmark.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto application = platform::CreateApplication(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
