// Sets the locale variables for one test and puts back what was there.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <utility>

// Changes three variables of the process environment and, on destruction, rewrites or removes each
// one depending on whether it was set before. It cannot be copied, as a copy would restore them a
// second time.
class ScopedLocale {
 public:
  ScopedLocale(const char* lc_all, const char* lc_ctype = "", const char* lang = "") {
    const char* values[] = {lc_all, lc_ctype, lang};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      saved_[i] = {qEnvironmentVariableIsSet(kNames[i]), qgetenv(kNames[i])};
      Set(kNames[i], values[i]);
    }
  }
  ~ScopedLocale() {
    for (std::size_t i = 0; i < kNames.size(); ++i)
      if (saved_[i].first)
        qputenv(kNames[i], saved_[i].second);
      else
        qunsetenv(kNames[i]);
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static void Set(const char* name, const char* value) {
    // An empty value removes the variable, so ScopedLocale("zh_TW.UTF-8") leaves LC_CTYPE and LANG
    // unset.
    if (*value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }

  static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::array<std::pair<bool, QByteArray>, 3> saved_;
};
