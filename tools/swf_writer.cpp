/*
 * Builds a Flash movie in memory and returns it as one compressed file. BitWriter packs numbers
 * into bytes, the Write functions use it to turn fills and paths into shape records, and Tagged
 * puts a code and a length before each finished body. Writer gathers the tags in tags_ in the
 * order of the calls, so a shape must be defined before a frame that places it. File wraps a
 * header and an end tag around them and leaves the state unchanged.
 */
#include "tools/swf_writer.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace swf {
namespace {

constexpr int kVersion = 6;  // the first with compression
constexpr int kTwipsPerPixel = 20;
constexpr double kGradientReach = 16384.0 / kTwipsPerPixel;

enum class Tag { End = 0, ShowFrame = 1, SetBackgroundColor = 9, PlaceObject2 = 26, DefineShape3 = 32 };
enum PlaceFlag { Move = 1, HasCharacter = 2, HasMatrix = 4, HasColours = 8 };

int Twips(double pixels) {
    return qRound(pixels * kTwipsPerPixel);
}

QPoint Twips(QPointF pixels) {
    return (pixels * kTwipsPerPixel).toPoint();
}

// The width of the narrowest signed field that holds all the values.
int BitsFor(std::initializer_list<int> values) {
    // Starting from 1 makes the result at least 2, which the edge records need because they store
    // the width less 2. Inverting a negative value finds its width: -4 becomes 3 and needs 3 bits,
    // while 5 needs 4.
    unsigned magnitudes = 1;
    for (const int value : values) {
        magnitudes |= static_cast<unsigned>(value < 0 ? ~value : value);
    }
    return 33 - std::countl_zero(magnitudes);
}

// Fills each byte from its highest bit down. The fields that must start on a whole byte set free_
// to 0 first, which leaves the rest of the last byte zero.
class BitWriter {
public:
    const QByteArray& Bytes() const { return bytes_; }

    void Bits(int count, std::initializer_list<int> values) {
        for (const int value : values) {
            for (int bit = count - 1; bit >= 0; --bit) {
                if (free_ == 0) {
                    bytes_.append('\0');
                    free_ = 8;
                }
                --free_;
                bytes_.back() = static_cast<char>(bytes_.back() | (value >> bit & 1) << free_);
            }
        }
    }

    // The values, after a field that says how wide they are.
    void SizedBits(int sizeBits, std::initializer_list<int> values) {
        Bits(sizeBits, {BitsFor(values)});
        Bits(BitsFor(values), values);
    }

    // The lowest byte goes first: 0x1234 in two bytes is 34 12. Without the reset, a later Bits
    // call could write into the integer's last byte.
    void Integer(int byteCount, qsizetype value) {
        free_ = 0;
        for (int byte = 0; byte < byteCount; ++byte) {
            bytes_.append(static_cast<char>(value >> (8 * byte)));
        }
    }

    void Colour(const QColor& colour) {
        free_ = 0;
        Bits(8, {colour.red(), colour.green(), colour.blue(), colour.alpha()});
    }

    void Rect(const QRectF& rect) {
        free_ = 0;
        SizedBits(5, {Twips(rect.left()), Twips(rect.right()), Twips(rect.top()), Twips(rect.bottom())});
    }

    // Scales and skews are 16.16 fixed point, so 1.0 is 65536 and takes 18 bits. A flag bit
    // announces each of those pairs, but the translation has none.
    void Matrix(const QTransform& matrix) {
        const auto fixedPoint = [](double value) { return qRound(value * 65536); };
        free_ = 0;
        Bits(1, {1});
        SizedBits(5, {fixedPoint(matrix.m11()), fixedPoint(matrix.m22())});
        Bits(1, {1});
        SizedBits(5, {fixedPoint(matrix.m12()), fixedPoint(matrix.m21())});
        SizedBits(5, {Twips(matrix.dx()), Twips(matrix.dy())});
    }

    void Opacity(double opacity) {
        free_ = 0;
        Bits(2, {0b01});  // multiplies, does not add
        SizedBits(4, {256, 256, 256, qRound(opacity * 256)});
    }

private:
    QByteArray bytes_;
    int free_ = 0;  // the unused bits of the last byte
};

QByteArray Tagged(Tag tag, const QByteArray& body = {}) {
    // The length has six bits beside the tag's code. The value 63 there says that a four-byte
    // length follows, so a body of exactly 63 bytes needs the long form too.
    constexpr qsizetype kLongForm = 0x3F;
    BitWriter header;
    header.Integer(2, static_cast<int>(tag) << 6 | std::min(body.size(), kLongForm));
    if (body.size() >= kLongForm) {
        header.Integer(4, body.size());
    }
    return header.Bytes() + body;
}

// Takes the format's standard gradient square to where the gradient lies.
QTransform GradientMatrix(const QRadialGradient& gradient) {
    const double scale = gradient.radius() / kGradientReach;
    return {scale, 0, 0, scale, gradient.center().x(), gradient.center().y()};
}

// One fill style and no line style.
void WriteStyles(BitWriter& out, const Layer& layer) {
    out.Integer(1, 1);
    if (const auto* gradient = std::get_if<QRadialGradient>(&layer.fill)) {
        out.Integer(1, 0x12);
        out.Matrix(GradientMatrix(*gradient));
        out.Integer(1, gradient->stops().size());
        for (const auto& [position, colour] : gradient->stops()) {
            out.Integer(1, qRound(position * 255));
            out.Colour(colour);
        }
    } else {
        out.Integer(1, 0x00);
        out.Colour(std::get<QColor>(layer.fill));
    }
    out.Integer(1, 0);
    out.Bits(4, {1, 0});  // the width of an index into each
}

// Going clockwise, the filled side is on the right, unless the outline is that of a hole.
bool IsFilledOnTheRight(const QPolygonF& outline, const QList<QPolygonF>& all) {
    // Twice the signed area, positive when clockwise because y grows downwards. No term joins the
    // last point to the first, so the outline must end where it began.
    double area = 0;
    for (qsizetype i = 1; i < outline.size(); ++i) {
        area += outline[i - 1].x() * outline[i].y() - outline[i].x() * outline[i - 1].y();
    }
    // An odd count makes this outline a hole. As outlines do not cross, one point is enough to
    // test. The outline is told from the others by address, so it must be an element of the list.
    const auto around = std::ranges::count_if(all, [&](const QPolygonF& other) {
        return &other != &outline && other.containsPoint(outline.first(), Qt::OddEvenFill);
    });
    return (area > 0) == (around % 2 == 0);
}

void WriteEdges(BitWriter& out, const QPainterPath& path) {
    const QList<QPolygonF> outlines = path.toSubpathPolygons();
    qsizetype begun = 0;
    QPoint pen;
    // Rounds the target and not the step, so that errors do not add up: points at 6.6, 13.2 and
    // 19.8 twips give steps of 7, 6 and 7, ending at 20 and not 21.
    const auto stepTo = [&pen](QPointF point) {
        const QPoint step = Twips(point) - pen;
        pen += step;
        return step;
    };

    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            pen = Twips(element);
            out.Bits(6, {0b0'00111});  // move, and choose both fills
            out.SizedBits(5, {pen.x(), pen.y()});
            // One bit for the fill on the left, then one for the right; 1 is the layer's only
            // style and 0 is none. The count of moves picks the matching outline.
            out.Bits(2, {IsFilledOnTheRight(outlines.at(begun++), outlines) ? 0b01 : 0b10});
        } else if (element.isLineTo()) {
            const QPoint step = stepTo(element);
            const int bits = BitsFor({step.x(), step.y()});
            out.Bits(2, {0b11});
            out.Bits(4, {bits - 2});
            out.Bits(1, {1});  // in any direction
            out.Bits(bits, {step.x(), step.y()});
        } else if (element.isCurveTo()) {
            // The format has no cubic curves. Two quadratic ones that meet halfway are close enough.
            const QPointF end = path.elementAt(i + 2);
            // The halves join at the cubic's own midpoint. From (0, 0) by (0, 8) and (8, 8) to (8,
            // 0), the controls become (0, 6) and (8, 6) and the join is (4, 6). The loop then
            // passes over the curve's other two elements, which match no branch.
            const QPointF first = (QPointF(path.elementAt(i - 1)) + 3 * QPointF(element)) / 4;
            const QPointF second = (end + 3 * QPointF(path.elementAt(i + 1))) / 4;
            for (const auto& [control, anchor] : {std::pair(first, (first + second) / 2), std::pair(second, end)}) {
                // The anchor is stored relative to the control point, so the pen must step to the
                // control first.
                const QPoint a = stepTo(control);
                const QPoint b = stepTo(anchor);
                const int bits = BitsFor({a.x(), a.y(), b.x(), b.y()});
                out.Bits(2, {0b10});
                out.Bits(4, {bits - 2});
                out.Bits(bits, {a.x(), a.y(), b.x(), b.y()});
            }
        }
    }
}

}  // namespace

Writer::Writer(QSize stage, int frameRate, const QColor& background) : stage_(stage), frameRate_(frameRate) {
    BitWriter out;
    out.Bits(8, {background.red(), background.green(), background.blue()});
    tags_ = Tagged(Tag::SetBackgroundColor, out.Bytes());
}

int Writer::DefineShape(const std::vector<Layer>& layers) {
    QRectF bounds;
    for (const Layer& layer : layers) {
        bounds |= layer.path.controlPointRect();
    }

    BitWriter out;
    out.Integer(2, ++shapeCount_);
    out.Rect(bounds);
    for (const Layer& layer : layers) {
        // Later layers replace the style list, so index 1 in their edges means their own fill.
        if (&layer != &layers.front()) {
            out.Bits(6, {0b0'10110});  // put down both fills; new styles follow
            out.Bits(1, {0, 0});
        }
        WriteStyles(out, layer);
        WriteEdges(out, layer.path);
    }
    out.Bits(6, {0});
    tags_ += Tagged(Tag::DefineShape3, out.Bytes());
    return shapeCount_;
}

void Writer::AddFrame(const std::vector<Actor>& actors) {
    const bool moves = !lastFrame_.empty();
    for (qsizetype index = 0; index < std::ssize(actors); ++index) {
        const Actor& actor = actors[index];
        // Shape ids start at 1, so 0 makes every actor of the first frame count as changed. After
        // that an unchanged actor needs no tag, because placed objects stay on the stage from
        // frame to frame.
        const Actor before = moves ? lastFrame_.at(index) : Actor{.shape = 0};
        if (actor == before) {
            continue;
        }
        const bool newShape = actor.shape != before.shape;
        const bool newOpacity = actor.opacity != before.opacity;

        BitWriter out;
        out.Integer(1, (moves ? Move : 0) | (newShape ? HasCharacter : 0) | HasMatrix | (newOpacity ? HasColours : 0));
        out.Integer(2, index + 1);
        if (newShape) {
            out.Integer(2, actor.shape);
        }
        out.Matrix(actor.matrix);
        if (newOpacity) {
            out.Opacity(actor.opacity);
        }
        tags_ += Tagged(Tag::PlaceObject2, out.Bytes());
    }
    tags_ += Tagged(Tag::ShowFrame);
    lastFrame_ = actors;
    ++frameCount_;
}

QByteArray Writer::File() const {
    BitWriter header;
    header.Rect(QRectF({}, stage_));
    // The rate is 8.8 fixed point: 25 becomes 0x1900, stored as 00 19.
    header.Integer(2, frameRate_ << 8);
    header.Integer(2, frameCount_);
    const QByteArray body = header.Bytes() + tags_ + Tagged(Tag::End);

    BitWriter preamble;
    preamble.Bits(8, {'C', 'W', 'S', kVersion});
    // This is the length before compression, with the eight bytes of the preamble counted in.
    preamble.Integer(4, 8 + body.size());
    return preamble.Bytes() + qCompress(body, 9).sliced(4);  // without the length that Qt puts before the stream
}

}  // namespace swf
