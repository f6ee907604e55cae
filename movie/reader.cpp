#include "movie/reader.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <map>
#include <utility>

#include "movie/bit_reader.h"
#include "movie/shape_reader.h"

namespace movie {
namespace {

// The most that is read of a file, and the most that it is inflated to.
constexpr qsizetype kMostBytes = qsizetype{8} << 20;

// Signature, version and length. The length is not needed, and so need not be believed.
constexpr qsizetype kPreambleBytes = 8;

enum Tag {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    SetBackgroundColor = 9,
    DefineShape2 = 22,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
};

enum PlaceFlag { Move = 1, HasCharacter = 2, HasMatrix = 4, HasColours = 8, IsMask = 64 };

// As much as can be had, even of a damaged stream.
QByteArray Inflate(QByteArrayView packed) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = inflateInit(&stream);
    const QScopeGuard release([&] { inflateEnd(&stream); });

    constexpr qsizetype kChunk = qsizetype{64} << 10;
    QByteArray data;
    while (status == Z_OK && data.size() < kMostBytes) {
        data.resize(data.size() + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(data.end() - kChunk);
        stream.avail_out = kChunk;
        status = inflate(&stream, Z_NO_FLUSH);
        data.resize(static_cast<qsizetype>(stream.total_out));
    }
    return data;
}

class MovieReader {
public:
    Movie Read(QByteArrayView body) {
        try {
            BitReader in(body);
            movie_.stage = in.Rect();
            movie_.frameRate = in.U16() / 256.0;
            in.U16();  // the count of frames, which the tags tell as well
            while (ReadTag(in)) {
            }
        } catch (const Unreadable&) {
            // The frames so far are sound.
        }
        return std::move(movie_);
    }

private:
    bool ReadTag(BitReader& in) {
        constexpr std::uint32_t kLongForm = 0x3F;
        budget_.SpendOne();
        const int header = in.U16();
        const std::uint32_t length = header & kLongForm;
        BitReader tag(in.Bytes(length == kLongForm ? in.U32() : length));

        switch (header >> 6) {
            case End:
                return false;
            case ShowFrame:
                movie_.frames.push_back(std::exchange(frame_, {}));
                break;
            case SetBackgroundColor:
                if (movie_.frames.empty()) {  // a movie has one background, that of its first frame
                    movie_.background = tag.Colour(false);
                }
                break;
            case DefineShape:
                Define(tag, 1);
                break;
            case DefineShape2:
                Define(tag, 2);
                break;
            case DefineShape3:
                Define(tag, 3);
                break;
            case PlaceObject2:
                Place(tag);
                break;
            case RemoveObject2:
                Record(tag.U16(), {});
                break;
            default:
                break;
        }
        return true;
    }

    void Define(BitReader& tag, int version) {
        const int id = tag.U16();
        shapes_[id] = std::make_shared<const Shape>(ReadShape(tag, version, budget_));
    }

    void Place(BitReader& tag) {
        const int flags = tag.U8();
        const int depth = tag.U16();
        Placement placement = (flags & Move) != 0 ? placed_[depth] : Placement{};
        if ((flags & HasCharacter) != 0) {
            placement.shape = shapes_[tag.U16()];  // none for a text, a sprite and the like
        }
        if ((flags & HasMatrix) != 0) {
            placement.matrix = tag.Matrix();
        }
        if ((flags & HasColours) != 0) {
            placement.colours = tag.Colours();
        }
        if ((flags & IsMask) != 0) {
            placement.shape = nullptr;  // masks are not applied, but were never meant to be seen
        }
        Record(depth, placement);
    }

    void Record(int depth, const Placement& placement) {
        placed_[depth] = placement;
        frame_.push_back({depth, placement});
    }

    Movie movie_;
    Frame frame_;
    Budget budget_;
    std::map<int, std::shared_ptr<const Shape>> shapes_;  // by id
    std::map<int, Placement> placed_;                     // by depth
};

}  // namespace

Movie ReadMovie(QByteArrayView file) {
    const QByteArrayView body = file.sliced(std::min(kPreambleBytes, file.size()));
    if (file.startsWith("FWS")) {
        return MovieReader().Read(body);
    }
    if (file.startsWith("CWS")) {
        return MovieReader().Read(Inflate(body));
    }
    return {};
}

Movie LoadMovie(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {  // opening a pipe would wait for its writer
        return {};
    }
    return ReadMovie(file.read(std::min<qint64>(file.size(), kMostBytes)));
}

}  // namespace movie
