// The C library's converter between two code pages, as the yardstick for the converters.
#pragma once

#include <iconv.h>

#include <string>

class IconvConverter {
 public:
  IconvConverter(const char* from, const char* to);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // Throws when the text holds a byte sequence that the source code page lacks, so that a
  // measurement never times a conversion that stopped early.
  std::string Convert(const std::string& text);

 private:
  iconv_t descriptor_;
};
