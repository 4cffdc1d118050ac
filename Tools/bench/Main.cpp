#include "bench/BenchClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

namespace {

/// Takes --window=WIDTHxHEIGHT out of the arguments, for the client's window.
bool TakeWindowSize(int& argc, char** argv) {
    constexpr std::string_view OPTION = "--window=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(OPTION))
            continue;
        brisq::bench::BenchClient::Size size;
        if (std::sscanf(argv[i] + OPTION.size(), "%dx%d", &size.width, &size.height) != 2 || size.width < 1 ||
            size.height < 1 || size.width > 8192 || size.height > 8192) {
            std::fprintf(stderr, "--window= wants a size such as 2560x1440\n");
            return false;
        }
        brisq::bench::BenchClient::SetWindow(size);
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    return true;
}

} // namespace

// The client is started before the first benchmark, so that its start is measured from the process's own.
int main(int argc, char** argv) {
    if (!TakeWindowSize(argc, argv))
        return 1;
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
