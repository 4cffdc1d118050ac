#include "bench/BenchClient.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

// The client is started before the first benchmark, so that its start is measured from the process's own.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        brisq::bench::BenchClient::Get();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
