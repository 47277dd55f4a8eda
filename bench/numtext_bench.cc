// Times each number-text operation beside the C library call nearest to it, on the values and
// texts the window shows, and ends with one line per pair:
//   ratio TextToReal/strtold 0.21
// the median CPU time of ours divided by that of the C library, over the repetitions (CPU time,
// since the machine may be shared; the table shows wall time too).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "median_reporter.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace {

// Results as the window shows them (stored doubles, widened exactly).
constexpr double kResults[] = {
    71.18251287, 0.38, 27.04935489, 1.42729929292222, 4.2, 112.5, 0.0, 15.91549431,
};
// Inputs as typed on a Russian system, and the same with "." for the C library.
constexpr const char* kRealTexts[] = {
    "0,8", "1,4273", "100", "80", "0,5", "2,5", "30", "1,42729929292222",
};
constexpr const char* kRealTextsC[] = {
    "0.8", "1.4273", "100", "80", "0.5", "2.5", "30", "1.42729929292222",
};
constexpr const char* kIntegerTexts[] = {"100", "80", "500", "2", "1000", "3", "50", "10"};

void FixedText8(benchmark::State& state) {
  for (auto _ : state) {
    for (const double x : kResults) benchmark::DoNotOptimize(terrak::FixedText(x, 8, 8));
  }
}
void SnprintfFixed8(benchmark::State& state) {
  char text[64];
  for (auto _ : state) {
    for (const double x : kResults) {
      benchmark::DoNotOptimize(
          std::snprintf(text, sizeof text, "%.8Lf", static_cast<long double>(x)));
      benchmark::ClobberMemory();
    }
  }
}

void FixedText2(benchmark::State& state) {
  for (auto _ : state) {
    for (const double x : kResults) benchmark::DoNotOptimize(terrak::FixedText(x, 8, 2));
  }
}
void SnprintfFixed2(benchmark::State& state) {
  char text[64];
  for (auto _ : state) {
    for (const double x : kResults) {
      benchmark::DoNotOptimize(
          std::snprintf(text, sizeof text, "%8.2Lf", static_cast<long double>(x)));
      benchmark::ClobberMemory();
    }
  }
}

void GeneralText(benchmark::State& state) {
  for (auto _ : state) {
    for (const double x : kResults) benchmark::DoNotOptimize(terrak::GeneralText(x));
  }
}
void SnprintfGeneral(benchmark::State& state) {
  char text[64];
  for (auto _ : state) {
    for (const double x : kResults) {
      benchmark::DoNotOptimize(
          std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(x)));
      benchmark::ClobberMemory();
    }
  }
}

void TextToReal(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kRealTexts) benchmark::DoNotOptimize(terrak::TextToReal(text));
  }
}
void Strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kRealTextsC) benchmark::DoNotOptimize(std::strtold(text, nullptr));
  }
}

void TextToInteger(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kIntegerTexts) benchmark::DoNotOptimize(terrak::TextToInteger(text));
  }
}
void Strtol(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kIntegerTexts) benchmark::DoNotOptimize(std::strtol(text, nullptr, 10));
  }
}

struct Pair {
  const char* ratio_name;
  const char* ours;
  void (*ours_function)(benchmark::State&);
  const char* glibc;
  void (*glibc_function)(benchmark::State&);
};

constexpr Pair kPairs[] = {
    {"FixedText8/snprintf", "FixedText(x,8,8)", FixedText8, "snprintf(%.8Lf)", SnprintfFixed8},
    {"FixedText2/snprintf", "FixedText(x,8,2)", FixedText2, "snprintf(%8.2Lf)", SnprintfFixed2},
    {"GeneralText/snprintf", "GeneralText(x)", GeneralText, "snprintf(%.15Lg)", SnprintfGeneral},
    {"TextToReal/strtold", "TextToReal(text)", TextToReal, "strtold(text)", Strtold},
    {"TextToInteger/strtol", "TextToInteger(text)", TextToInteger, "strtol(text)", Strtol},
};

bool HasFlag(int argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(flag)) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The program's arithmetic and a Russian decimal mark, as in the window.
  terrak::ResetArithmetic();
  terrak::SetDecimalMark(',');

  // Enough repetitions for a steady median, interleaved so that a busy machine weighs on both
  // sides of a pair alike; the command line may say otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string defaults[] = {"--benchmark_repetitions=12", "--benchmark_min_time=0.1",
                            "--benchmark_enable_random_interleaving=true"};
  for (std::string& flag : defaults) {
    if (!HasFlag(argc, argv, flag.substr(0, flag.find('=')))) args.push_back(flag.data());
  }
  int args_count = static_cast<int>(args.size());
  benchmark::Initialize(&args_count, args.data());
  if (benchmark::ReportUnrecognizedArguments(args_count, args.data())) return 1;

  for (const Pair& pair : kPairs) {
    benchmark::RegisterBenchmark(pair.ours, pair.ours_function);
    benchmark::RegisterBenchmark(pair.glibc, pair.glibc_function);
  }
  terrak::bench::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  for (const Pair& pair : kPairs) {
    const auto ours = reporter.Median(pair.ours);
    const auto glibc = reporter.Median(pair.glibc);
    if (!ours || !glibc) continue;  // filtered out
    std::printf("ratio %s %.2f\n", pair.ratio_name, *ours / *glibc);
  }
  return 0;
}
