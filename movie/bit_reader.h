#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <stdexcept>

#include "movie/movie.h"

namespace movie {

// Says that the file cannot be read beyond this point.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A few compressed bytes can stand for millions of tags and edges. This bounds the time and memory spent on them.
class Budget {
public:
    void SpendOne();

private:
    int records_ = 200'000;
};

// Reads the basic types of the SWF format. It throws Unreadable rather than read past its data.
class BitReader {
public:
    explicit BitReader(QByteArrayView data) : data_(data) {}

    // Fields of 0 to 31 bits, the highest bit first.
    int Bits(int count);
    int SignedBits(int count);
    bool Flag() { return Bits(1) != 0; }

    // All of these begin at the next whole byte.
    QByteArrayView Bytes(std::int64_t count);
    int U8();
    int U16();
    std::uint32_t U32();
    QColor Colour(bool withAlpha);
    QRectF Rect();
    QTransform Matrix();
    ColourTransform Colours();

private:
    void Align() { heldCount_ = 0; }
    QByteArrayView Take(std::int64_t count);

    QByteArrayView data_;     // what is left
    std::uint64_t held_ = 0;  // its lowest bits were taken from the data, but are not read yet
    int heldCount_ = 0;
};

}  // namespace movie
