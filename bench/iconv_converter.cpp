/*
 * Ties one iconv descriptor to an object's life: opened with it, reused by each conversion, closed
 * with it, and a failure of opening or converting becomes an exception.
 */
#include "bench/iconv_converter.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

IconvConverter::IconvConverter(const char* from, const char* to)
    : descriptor_(iconv_open(to, from)) {
  // When this throws, the destructor does not run, so the failed descriptor is never closed.
  if (descriptor_ == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
}

IconvConverter::~IconvConverter() {
  iconv_close(descriptor_);
}

std::string IconvConverter::Convert(const std::string& text) {
  // Between Big5 and GB no character grows; where one would, iconv stops with E2BIG and this
  // throws.
  std::string result(text.size(), '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  char* out = result.data();
  std::size_t out_left = result.size();
  // The descriptor keeps its shift state between calls, so a conversion that threw midway could
  // otherwise affect the next one.
  iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
  if (iconv(descriptor_, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1))
    throw std::runtime_error(std::string("iconv stopped: ") + std::strerror(errno));
  result.resize(result.size() - out_left);
  return result;
}
