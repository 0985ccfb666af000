// Random byte strings of every byte value through every converter: the result keeps the
// length, and every byte below 0x80 that the walk does not pair stays where it was.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "conversion/conversion.h"
#include "tests/conversion/named_converters.h"

namespace {

std::string RandomBytes(std::mt19937& engine) {
  std::uniform_int_distribution<int> length(0, 4000);
  std::uniform_int_distribution<int> byte(0x00, 0xFF);
  std::string text(length(engine), '\0');
  for (char& c : text) c = static_cast<char>(byte(engine));
  return text;
}

TEST(RandomText, KeepsTheLengthAndEveryUnpairedSingleByte) {
  std::mt19937 engine(20240613);
  for (int round = 0; round < 300; ++round) {
    const std::string text = RandomBytes(engine);
    for (const NamedConverter& converter : kConverters) {
      const std::string result = converter.Convert(text);
      ASSERT_EQ(result.size(), text.size()) << converter.Name << ", round " << round;
      for (std::size_t i = 0; i < text.size(); ++i) {
        const bool opens_pair = static_cast<unsigned char>(text[i]) >= 0x80;
        if (opens_pair && i + 1 < text.size()) {
          ++i;  // its trail byte, whatever its value
        } else {
          ASSERT_EQ(result[i], text[i]) << converter.Name << ", round " << round << ", byte " << i;
        }
      }
    }
  }
}

}  // namespace
