/*
 * Holds one iconv descriptor for each direction and converts one character a call through Convert.
 * Decode and Encode differ only in how they pack the two bytes of a code and in which results they
 * refuse. Both are const yet change the state inside a descriptor, so one CodePage must not be
 * used by two threads at once.
 */
#include "common/code_pages.h"

#include <iconv.h>

#include <stdexcept>
#include <string>

namespace {

iconv_t Open(const char* to, const char* from) {
  iconv_t handle = iconv_open(to, from);
  // iconv_open reports failure as -1, not as a null handle.
  if (handle == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
  return handle;
}

// Converts all of input; nothing when iconv rejects any of it.
std::optional<std::string> Convert(void* handle, const std::string& input) {
  auto cd = static_cast<iconv_t>(handle);
  // Back to the initial state, so that a conversion that failed halfway leaves nothing behind for
  // this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string in = input;
  // Enough for one character; a result that does not fit makes iconv fail and counts as no
  // conversion.
  char out[16];
  char* in_ptr = in.data();
  std::size_t in_left = in.size();
  char* out_ptr = out;
  std::size_t out_left = sizeof out;
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
      iconv(cd, nullptr, nullptr, &out_ptr, &out_left) == static_cast<std::size_t>(-1))
    return std::nullopt;
  return std::string(out, out_ptr);
}

}  // namespace

CodePage::CodePage(const char* name) : decoder_(Open("UTF-8", name)) {
  // No destructor runs for a constructor that throws, so the decoder is closed here.
  try {
    encoder_ = Open(name, "UTF-8");
  } catch (...) {
    iconv_close(static_cast<iconv_t>(decoder_));
    throw;
  }
}

CodePage::~CodePage() {
  iconv_close(static_cast<iconv_t>(decoder_));
  iconv_close(static_cast<iconv_t>(encoder_));
}

std::optional<std::string> CodePage::Decode(int32_t code) const {
  const std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  auto character = Convert(decoder_, bytes);
  if (!character || character->empty()) return std::nullopt;
  return character;
}

std::optional<int32_t> CodePage::Encode(const std::string& character) const {
  auto bytes = Convert(encoder_, character);
  // ASCII characters encode to a single byte and are refused here.
  if (!bytes || bytes->size() != 2) return std::nullopt;
  // Without the casts a signed char would turn a byte such as 0xB6 negative and spoil the code.
  return (static_cast<unsigned char>((*bytes)[0]) << 8) | static_cast<unsigned char>((*bytes)[1]);
}
