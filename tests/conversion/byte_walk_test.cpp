// The byte walk of the four converters: which bytes pair up, what is copied, and that no byte
// of the text is lost, a lead byte left open at the end included.
#include <gtest/gtest.h>

#include <span>

#include "conversion/conversion.h"
#include "tests/conversion/named_converters.h"
#include "tests/hex_bytes.h"

namespace {

struct WalkCase {
  const char* Text;
  const char* Result;
};

// No table holds a code whose trail byte is below 0x40, nor any of the pairs here, so every
// converter gives these back unchanged.
TEST(ByteWalk, TextThatNoTableChanges) {
  const WalkCase cases[] = {
      {"", ""},
      {"48 65 6C 6C 6F 0D 0A", "48 65 6C 6C 6F 0D 0A"},  // Hello CR LF
      {"09 41 00 42 0D 0A 00", "09 41 00 42 0D 0A 00"},  // tab, NUL
      {"80", "80"},                                      // a lead byte alone at the end
      {"FF", "FF"},
      {"41 B0", "41 B0"},
      {"80 41", "80 41"},  // 0x80 and 0xFF open a pair like any byte of 0x80 or more
      {"80 FF", "80 FF"},
      {"81 81 81 41", "81 81 81 41"},  // 81 81 and 81 41: the second 81 is a trail byte
      {"B0 0D 0A", "B0 0D 0A"},        // the CR closes the pair and comes back from the lookup
      {"BA 0D 0A 41", "BA 0D 0A 41"},
      {"BA 0A", "BA 0A"},
      {"BA 00", "BA 00"},
      {"BA 20 BA 31", "BA 20 BA 31"},
  };
  for (const NamedConverter& converter : kConverters)
    for (const WalkCase& c : cases)
      EXPECT_EQ(ToHex(converter.Convert(FromHex(c.Text))), c.Result)
          << converter.Name << "(" << c.Text << ")";
}

struct ConversionCase {
  Converter Convert;
  const char* Text;
  const char* Result;
};

void ExpectConversions(std::span<const ConversionCase> cases) {
  for (const ConversionCase& c : cases)
    EXPECT_EQ(ToHex(c.Convert(FromHex(c.Text))), c.Result)
        << NameOf(c.Convert) << "(" << c.Text << ")";
}

TEST(ByteWalk, CharactersBetweenSingleBytes) {
  const ConversionCase cases[] = {
      {Big5ToGB, "A4 A4", "D6 D0"},  // 中
      {GBToBig5, "D6 D0", "A4 A4"},
      {Big5ToGB, "A4 A4 B0 EA 0D 0A", "D6 D0 B9 FA 0D 0A"},  // 中國 CR LF
      {Big5ToGB, "A1 41", "A3 AC"},                          // a letter as trail byte
      {GBToBig5, "A3 AC", "A1 41"},
      {TradToSimp, "41 9D 68 D5 5A 31", "41 BA BA D3 EF 31"},  // A漢語1
      {SimpToTrad, "BA BA D7 D6", "9D 68 D7 D6"},              // 汉字
      {TradToSimp, "B0 6C F3 8C", "B7 A2 B7 A2"},              // 發髮
      {SimpToTrad, "B7 A2", "B0 6C"},                          // 发
      {SimpToTrad, "B5 B1", "83 7D"},                          // 当: the first of its pairs, 儅
  };
  ExpectConversions(cases);
}

// A lead byte that no character opens takes the next byte as its trail byte; the pairing stays
// one byte off up to the next byte below 0x80, and the walk never resynchronises.
TEST(ByteWalk, AStrayLeadByteShiftsThePairing) {
  const ConversionCase cases[] = {
      {TradToSimp, "81 9D 68", "81 9D 68"},  // 漢 stays as it is
      {SimpToTrad, "81 BA BA", "81 BA BA"},  // the last BA is left open
      {TradToSimp, "81 9D 68 9D 68", "81 9D 68 BA BA"},
  };
  ExpectConversions(cases);
}

TEST(ByteWalk, ALeadByteLeftOpenAtTheEndIsKept) {
  const ConversionCase cases[] = {
      {Big5ToGB, "A4 A4 B0", "D6 D0 B0"},  // 中 and a lead byte that no lookup sees
      {Big5ToGB, "A4", "A4"},
      {GBToBig5, "D6 D0 D6", "A4 A4 D6"},
      {TradToSimp, "9D 68 9D", "BA BA 9D"},
      {SimpToTrad, "BA BA BA", "9D 68 BA"},
  };
  ExpectConversions(cases);
}

}  // namespace
