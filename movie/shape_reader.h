#pragma once

#include "movie/bit_reader.h"
#include "movie/movie.h"

namespace movie {

// Reads what follows the id in a DefineShape tag of version 1, 2 or 3.
Shape ReadShape(BitReader& in, int version, Budget& budget);

}  // namespace movie
