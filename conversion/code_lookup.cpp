#include <cstddef>
#include <span>

#include "conversion/conversion.h"
#include "tables/code_pairs.h"

namespace {

enum class Keys { EachOnce, InRuns };

// Halves the table down to the last pair whose key is not above the code, then, where keys
// repeat, steps back to the first pair of its run. The halving takes a conditional move, not a
// branch, since on text the comparison goes either way at random. And it always takes as many
// probes as the table needs at most (14 for 13,468 pairs) instead of stopping at a hit: a loop
// that ends after a number of rounds that the data decides is mispredicted once a lookup,
// which also stops the processor from running on into the next one. The partner found is the
// same, for every code, as that of a bisection that stops at its first hit.
int32_t FindPartner(std::span<const TCodePair> table, Keys keys, int32_t code) {
  const TCodePair* found = table.data();
  for (std::size_t left = table.size(); left > 1;) {
    const std::size_t half = left / 2;
    found = found[half].FromCode <= code ? found + half : found;
    left -= half;
  }
  if (found->FromCode != code) return code;
  if (keys == Keys::InRuns)
    while (found != table.data() && found[-1].FromCode == code) --found;
  return found->ToCode;
}

}  // namespace

std::string CodeToChars(int32_t value) {
  return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

std::string Big5CodeToGB(int32_t code) {
  return CodeToChars(FindPartner(Big5ToGBPairs, Keys::EachOnce, code));
}

std::string GBCodeToBig5(int32_t code) {
  return CodeToChars(FindPartner(GBToBig5Pairs, Keys::InRuns, code));
}

std::string TradCodeToSimp(int32_t code) {
  return CodeToChars(FindPartner(TradToSimpPairs, Keys::EachOnce, code));
}

std::string SimpCodeToTrad(int32_t code) {
  return CodeToChars(FindPartner(SimpToTradPairs, Keys::InRuns, code));
}
