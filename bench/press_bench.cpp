// One press of each of the four buttons on about 1 MB of text in the upper area, beside the bare
// replacement of the lower area's text by the same text: what the text control costs by itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/main.h"
#include "bench/big5_corpus.h"
#include "bench/iconv_converter.h"
#include "bench/relative_time_reporter.h"
#include "platform/application.h"

namespace {

constexpr std::size_t kTextSize = 1 << 20;
constexpr const char* kBig5Locale = "zh_TW.UTF-8";
constexpr const char* kGbkLocale = "zh_CN.UTF-8";
constexpr const char* kBareReplacement = "setPlainText";

// The window's code page follows the locale, which it reads at every use.
void UseLocale(const char* name) {
  setenv("LC_ALL", name, 1);
}

void Register(const char* name, std::function<void(benchmark::State&)> measure) {
  benchmark::RegisterBenchmark(name, std::move(measure))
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

  RelativeTimeReporter reporter(kBareReplacement);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
