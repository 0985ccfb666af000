// One press of each of the four buttons on about 1 MB of text in the upper area, beside the bare
// replacement of the lower area's text by the same text: what the text control costs by itself.
// Then the first press after an edit of the lower area, on 1, 10 and 50 MB of lines, whose time
// should grow with the size and no faster.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "app/main.h"
#include "bench/big5_corpus.h"
#include "bench/iconv_converter.h"
#include "bench/relative_time_reporter.h"
#include "platform/application.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kTextSize = kMegabyte;
constexpr const char* kBig5Locale = "zh_TW.UTF-8";
constexpr const char* kGbkLocale = "zh_CN.UTF-8";
constexpr const char* kBareReplacement = "setPlainText";

// Above the size of the other presses a round takes seconds, so a run measures those sizes only
// when it is given a filter, for instance --benchmark_filter='after an edit' for all three.
constexpr int kEditedSizesInMb[] = {1, 10, 50};
constexpr std::size_t kLineColumns = 70;

// The window's code page follows the locale, which it reads at every use.
void UseLocale(const char* name) {
  setenv("LC_ALL", name, 1);
}

benchmark::internal::Benchmark* Register(const char* name,
                                         std::function<void(benchmark::State&)> measure) {
  return benchmark::RegisterBenchmark(name, std::move(measure))
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(9)
      ->ReportAggregatesOnly(true);
}

// A lower area that already holds the result is left alone, so every round starts from what an
// earlier press would have left there: the same amount of other text. Putting it there, and the
// repaints that the last round left pending, are not timed.
void PutEarlierResultUntimed(benchmark::State& state, const std::string& earlier) {
  state.PauseTiming();
  Form1->edit2->SetText(earlier);
  QApplication::processEvents();
  state.ResumeTiming();
}

void MeasurePress(const char* caption, TButton* TForm1::*button, const char* locale,
                  const std::string& text) {
  Register(caption, [button, locale, &text](benchmark::State& state) {
    UseLocale(locale);
    Form1->edit1->SetText(text);
    for (auto _ : state) {
      PutEarlierResultUntimed(state, text);  // never the result: every command changes the text
      (Form1->*button)->click();
    }
  });
}

void MeasureBareReplacement(const QString& shown, const std::string& earlier) {
  Register(kBareReplacement, [&shown, &earlier](benchmark::State& state) {
    UseLocale(kGbkLocale);
    for (auto _ : state) {
      PutEarlierResultUntimed(state, earlier);
      Form1->edit2->setPlainText(shown);
    }
  });
}

// Lines of GB text, its traditional characters kept, made once for each size.
const std::string& GbLines(std::size_t size) {
  static std::map<std::size_t, std::string> made;
  auto [at, is_new] = made.try_emplace(size);
  if (is_new)
    at->second = IconvConverter("CP950", "CP936").Convert(MakeBig5Lines(size, kLineColumns));
  return at->second;
}

// After an edit the lower area holds no given bytes, so a press must judge what it shows. Before
// each round the area holds, put in untimed as an edit leaves it, the press's own result with the
// last character of its last line typed over: the judgement reads both texts to their ends, and
// the text is then replaced.
void MeasurePressAfterAnEdit(const char* name, TButton* TForm1::*button, bool all_sizes) {
  benchmark::internal::Benchmark* const measured =
      Register(name, [button](benchmark::State& state) {
        UseLocale(kGbkLocale);
        Form1->edit1->SetText(GbLines(static_cast<std::size_t>(state.range(0)) * kMegabyte));
        (Form1->*button)->click();
        QString edited = Form1->edit2->toPlainText();
        QChar& last = edited[edited.size() - 2];  // before the closing line break
        last = last == u'x' ? u'y' : u'x';
        for (auto _ : state) {
          state.PauseTiming();
          Form1->edit2->setPlainText(edited);
          QApplication::processEvents();
          state.ResumeTiming();
          (Form1->*button)->click();
        }
      });
  measured->ArgName("MB");
  for (int size : kEditedSizesInMb)
    if (static_cast<std::size_t>(size) * kMegabyte <= kTextSize || all_sizes) measured->Arg(size);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  TApplication application;
  application.CreateForm(Form1);
  Form1->show();

  // The same text in Big5 for "BIG5ToGB" in a Big5 window, and in GB, its traditional characters
  // kept, for the other three in a GB window.
  const std::string big5 = MakeBig5Corpus(kTextSize);
  const std::string gbk = IconvConverter("CP950", "CP936").Convert(big5);
  UseLocale(kGbkLocale);
  Form1->edit1->SetText(gbk);
  const QString shown = Form1->edit1->toPlainText();

  MeasurePress("BIG5ToGB", &TForm1::Button1, kBig5Locale, big5);
  MeasurePress("GBToBIG5", &TForm1::Button2, kGbkLocale, gbk);
  MeasurePress("繁换简", &TForm1::Button3, kGbkLocale, gbk);
  MeasurePress("简换繁", &TForm1::Button4, kGbkLocale, gbk);
  MeasureBareReplacement(shown, big5);
  MeasurePressAfterAnEdit("GBToBIG5 after an edit", &TForm1::Button2,
                          !benchmark::GetBenchmarkFilter().empty());

  RelativeTimeReporter reporter(kBareReplacement);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
