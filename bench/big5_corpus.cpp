#include "bench/big5_corpus.h"

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Every hanzi of both levels, which code page 950 and code page 936 both hold, so the C
// library can convert the whole text as well.
std::vector<int32_t> Big5Hanzi() {
  std::vector<int32_t> codes;
  for (int32_t lead = 0xA4; lead <= 0xF9; ++lead)
    for (int32_t trail = 0x40; trail <= 0xFE; ++trail) {
      const int32_t code = lead * 256 + trail;
      const bool valid_trail = trail <= 0x7E || trail >= 0xA1;
      const bool in_a_level = code <= 0xC67E || (code >= 0xC940 && code <= 0xF9D5);
      if (valid_trail && in_a_level) codes.push_back(code);
    }
  return codes;
}

// The engine's output is fixed by the language standard; the distributions are not, so the
// draws use plain remainders.
class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  uint32_t Below(uint32_t bound) { return engine_() % bound; }

 private:
  std::mt19937 engine_;
};

// A run of hanzi, sometimes a line break, then a word of letters or digits and a space.
std::string NextPiece(const std::vector<int32_t>& hanzi, Draw& draw) {
  std::string piece;
  for (uint32_t n = 1 + draw.Below(24); n > 0; --n) {
    const int32_t code = hanzi[draw.Below(hanzi.size())];
    piece += static_cast<char>(code >> 8);
    piece += static_cast<char>(code & 0xFF);
  }
  if (draw.Below(6) == 0) piece += "\r\n";
  const bool digits = draw.Below(4) == 0;
  for (uint32_t n = 1 + draw.Below(8); n > 0; --n)
    piece += static_cast<char>(digits ? '0' + draw.Below(10) : 'a' + draw.Below(26));
  piece += ' ';
  return piece;
}

}  // namespace

std::string MakeBig5Corpus(std::size_t size) {
  const std::vector<int32_t> hanzi = Big5Hanzi();
  Draw draw(950);
  std::string text;
  text.reserve(size);
  for (;;) {
    const std::string piece = NextPiece(hanzi, draw);
    if (text.size() + piece.size() > size) return text;
    text += piece;
  }
}

std::string MakeBig5Lines(std::size_t size, std::size_t columns) {
  const std::string corpus = MakeBig5Corpus(size);
  std::string lines;
  lines.reserve(size);
  std::string line;
  for (std::size_t at = 0; at < corpus.size();) {
    if (corpus[at] == '\r' || corpus[at] == '\n') {
      ++at;
      continue;
    }
    const std::size_t width = static_cast<unsigned char>(corpus[at]) >= 0x80 ? 2 : 1;
    if (line.size() + width > columns) {
      if (lines.size() + line.size() + 2 > size) break;
      lines += line + "\r\n";
      line.clear();
    }
    line.append(corpus, at, width);
    at += width;
  }
  return lines;
}
