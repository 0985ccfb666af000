#include "conversion/conversion.h"

namespace {

using Lookup = std::string (*)(int32_t);

// The pairing follows from the walk alone, counted from the start: no resynchronisation and no
// range check on the trail byte, so a byte after a lead byte never stands alone.
std::string WalkBytes(const std::string& text, Lookup lookup) {
  std::string result;
  int lead = 0;  // a lead byte is never 0, so 0 means none is open
  for (const char c : text) {
    const int b = static_cast<unsigned char>(c);
    if (lead != 0) {
      // A lookup returns exactly two bytes; a fixed length lets them be copied without a call.
      result.append(lookup(lead * 256 + b).data(), 2);
      lead = 0;
    } else if (b < 0x80) {
      result += c;
    } else {
      lead = b;
    }
  }
  // Dropping an open lead byte would lose a byte of the user's text; no table could pair it.
  if (lead != 0) result += static_cast<char>(lead);
  return result;
}

}  // namespace

std::string Big5ToGB(const std::string& text) {
  return WalkBytes(text, Big5CodeToGB);
}
std::string GBToBig5(const std::string& text) {
  return WalkBytes(text, GBCodeToBig5);
}
std::string TradToSimp(const std::string& text) {
  return WalkBytes(text, TradCodeToSimp);
}
std::string SimpToTrad(const std::string& text) {
  return WalkBytes(text, SimpCodeToTrad);
}
