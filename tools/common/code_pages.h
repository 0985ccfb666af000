// The Windows code pages 950 (Big5) and 936 (GBK) as the C library's iconv implements them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CodePage {
 public:
  explicit CodePage(const char* name);  // "CP950" or "CP936"; throws when iconv lacks it
  ~CodePage();
  CodePage(const CodePage&) = delete;
  CodePage& operator=(const CodePage&) = delete;

  // The character (UTF-8) of a double-byte code, or nothing when the code page leaves the
  // code undefined.
  std::optional<std::string> Decode(int32_t code) const;
  // The double-byte code of a character (UTF-8), or nothing when the code page has none.
  std::optional<int32_t> Encode(const std::string& character) const;

 private:
  void* decoder_;
  void* encoder_;
};
