// Sets the locale variables for one test and puts back what was there.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// Remembers the environment variables it is given, overwrites them, and writes the remembered
// values back on destruction, so the change lasts exactly as long as the object's scope.
class ScopedLocale {
 public:
  using Variable = std::pair<const char*, const char*>;

  // An empty value unsets its variable.
  ScopedLocale(const char* lc_all, const char* lc_ctype = "", const char* lang = "")
      : ScopedLocale({{"LC_ALL", lc_all}, {"LC_CTYPE", lc_ctype}, {"LANG", lang}}) {}
  explicit ScopedLocale(std::initializer_list<Variable> variables) {
    for (const auto& [name, value] : variables) {
      // Null records a variable that was unset, as distinct from one set to an empty value; the
      // destructor unsets the first and puts back the second. Reading has to come before Set,
      // which overwrites the value.
      saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                    ? std::optional<QByteArray>(qgetenv(name))
                                    : std::nullopt);
      Set(name, value);
    }
  }
  ~ScopedLocale() {
    for (const auto& [name, value] : saved_)
      if (value)
        qputenv(name, *value);
      else
        qunsetenv(name);
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static void Set(const char* name, const char* value) {
    if (*value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }

  // The names are borrowed pointers, not copies, so they must outlive this object, as string
  // literals do.
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};
