// A Big5 text made up for measuring: lines of hanzi runs mixed with ASCII words, digits and
// CR LF, the same bytes on every run and every machine.
#pragma once

#include <cstddef>
#include <string>

// As many whole pieces as fit in size bytes.
std::string MakeBig5Corpus(std::size_t size);

// The same characters in lines of `columns` columns, a hanzi taking two, each ended by CR LF: as
// many whole lines as fit in size bytes.
std::string MakeBig5Lines(std::size_t size, std::size_t columns);
