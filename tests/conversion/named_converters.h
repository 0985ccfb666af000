// The four converters by name, for cases that hold for all of them alike.
#pragma once

#include <string>

#include "conversion/conversion.h"

using Converter = std::string (*)(const std::string&);

struct NamedConverter {
  const char* Name;
  Converter Convert;
};

inline const NamedConverter kConverters[] = {
    {"Big5ToGB", Big5ToGB},
    {"GBToBig5", GBToBig5},
    {"TradToSimp", TradToSimp},
    {"SimpToTrad", SimpToTrad},
};

inline const char* NameOf(Converter convert) {
  for (const NamedConverter& converter : kConverters)
    if (converter.Convert == convert) return converter.Name;
  return "?";
}
