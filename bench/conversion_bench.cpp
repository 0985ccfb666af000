// Each converter over a few MB of text, and the C library's iconv over the same Big5 bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/big5_corpus.h"
#include "bench/iconv_converter.h"
#include "bench/throughput_reporter.h"
#include "conversion/conversion.h"
#include "tables/code_pairs.h"

namespace {

constexpr std::size_t kCorpusSize = 8 << 20;

template <typename Convert>
void Measure(const char* name, const std::string& text, Convert convert) {
  benchmark::RegisterBenchmark(
      name,
      [&text, convert](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(convert(text));
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
      })
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(9)
      ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  LoadCodePairs();

  IconvConverter big5_to_gbk("CP950", "CP936");
  // The same text in GB, its traditional characters kept, as the three GB converters meet it.
  const std::string big5 = MakeBig5Corpus(kCorpusSize);
  const std::string gbk = big5_to_gbk.Convert(big5);

  Measure("Big5ToGB", big5, Big5ToGB);
  Measure("GBToBig5", gbk, GBToBig5);
  Measure("TradToSimp", gbk, TradToSimp);
  Measure("SimpToTrad", gbk, SimpToTrad);
  Measure("iconv", big5,
          [&big5_to_gbk](const std::string& text) { return big5_to_gbk.Convert(text); });

  ThroughputReporter reporter("Big5ToGB", "iconv");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
