// Writes the intro movie: the title hops in a wave while digits and signs circle it and sums solve themselves below.
// Every motion is periodic in the movie's length, so that it loops without a jump. Nearly all is in opaque,
// flat colours, which cost a fraction of what gradients and translucent ones do to paint.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPen>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>

#include "tools/swf_writer.h"

namespace {

using swf::Actor;
using Actors = std::vector<Actor>;

constexpr QSize kStage{385, 297};
constexpr QPointF kCentre{191.5, 146};
constexpr int kFrameRate = 30;
constexpr int kFrames = 6 * kFrameRate;
constexpr const char* kTypeface = "Quicksand";
constexpr double kTurn = 2 * std::numbers::pi;

constexpr QColor kViolet{120, 123, 255};
constexpr QColor kNavy{20, 21, 90};
constexpr QColor kRed{255, 0, 0};
constexpr QColor kGreen{0, 192, 0};
constexpr QColor kMagenta{222, 3, 230};
constexpr QColor kOrange{255, 140, 0};
constexpr QColor kYellow{255, 230, 0};
constexpr QColor kCyan{0, 228, 255};
constexpr QColor kBlue{10, 70, 255};

constexpr QColor White(int alpha = 255) {
    return {255, 255, 255, alpha};
}

QPainterPath Disc(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// On the baseline y = 0, centred on x = 0.
QPainterPath Lettering(const QString& text, double size) {
    // The outline is taken at a large size, where fitting to the pixel grid hardly shows, and
    // scaled down: a size of 25 gives a factor of 0.025.
    constexpr int kUnhinted = 1000;
    QFont font(kTypeface);
    font.setBold(true);
    font.setPixelSize(kUnhinted);
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(-path.boundingRect().center().x(), 0);
    return QTransform::fromScale(size / kUnhinted, size / kUnhinted).map(path);
}

// An outline worked out here is a plain fill to the player, and much cheaper than a line.
QPainterPath Swollen(const QPainterPath& path, double margin) {
    // The stroke lies half inside the outline, so the pen is twice as wide as the margin: 6.4 for
    // a margin of 3.2. The union then fills what the stroke leaves open inside.
    const QPen pen(Qt::black, 2 * margin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return QPainterPathStroker(pen).createStroke(path).united(path);
}

QTransform At(QPointF place, double degrees = 0, double scale = 1) {
    // Takes effect from right to left: a shape is scaled and turned about its own origin, and only
    // then moved to its place.
    return QTransform::fromTranslate(place.x(), place.y()).rotate(degrees).scale(scale, scale);
}

// Goes smoothly from 0 to 1 while the time goes from start to end.
double Ease(double time, double start, double end) {
    const double share = std::clamp((time - start) / (end - start), 0.0, 1.0);
    // The slope is 0 at both ends, so a motion starts and stops without a jerk. A share of 0.25
    // gives 0.0625 * 2.5, or about 0.16.
    return share * share * (3 - 2 * share);
}

// Each scene defines its shapes once, and then adds its actors for a time that goes from 0 to 1 over the movie.

class Sunburst {
public:
    explicit Sunburst(swf::Writer& movie) {
        std::vector<swf::Layer> rays;
        for (int index = 0; index < kRays; ++index) {
            QPainterPath ray;
            // The path starts at the origin by itself. Each of the nine rays covers 20 of its 40
            // degrees. Its outer edge is at least 251 from the centre, and the farthest corner of
            // the stage is about 245 away, so the rays reach the corners at every turn.
            ray.lineTo(QLineF::fromPolar(255, 360.0 * index / kRays).p2());
            ray.lineTo(QLineF::fromPolar(255, 360.0 * (index + 0.5) / kRays).p2());
            ray.closeSubpath();
            rays.push_back({ray, kRayColour});
        }
        rays_ = movie.DefineShape(rays);

        QPainterPath stage;
        stage.addRect(QRectF({}, kStage));
        QRadialGradient glow(kCentre, 215);
        glow.setStops({{0, White()}, {0.45, White(135)}, {1, White(0)}});
        glow_ = movie.DefineShape({{stage, glow}});
    }

    void Add(double time, Actors& actors) const {
        // Turns back by 80 degrees over the movie, which is two rays, so the end fits the
        // beginning.
        actors.push_back({rays_, At(kCentre, -time * 2 * 360 / kRays)});
        actors.push_back({glow_});
    }

private:
    static constexpr int kRays = 9;
    static constexpr QColor kRayColour{143, 145, 255};
    int rays_;
    int glow_;
};

class Balls {
public:
    explicit Balls(swf::Writer& movie) {
        constexpr std::array kColours{kMagenta, kGreen, kOrange, kBlue, kRed};
        for (const QChar sign : QStringView(u"12+34×56−78=90?")) {
            // balls_ still has the size from before this ball, so the fifteen signs go through the
            // five colours three times.
            const QColor colour = kColours.at(balls_.size() % kColours.size());
            const QPainterPath glyph = Lettering(sign, sign.isDigit() ? 25 : 29);
            // The discs get smaller from layer to layer, which leaves a white rim and a darker
            // edge around the face.
            balls_.push_back(movie.DefineShape({
                {Disc({}, 18.5), White()},
                {Disc({}, 17), colour.darker(130)},
                {Disc({-1, -1.3}, 15.3), colour},
                {glyph.translated(-glyph.boundingRect().center()), White()},
            }));
        }
    }

    // The ring is small enough to pass clear of the skip button in the lower left corner.
    void Add(double time, Actors& actors) const {
        for (int index = 0; index < std::ssize(balls_); ++index) {
            const double angle = kTurn * (index / static_cast<double>(balls_.size()) - time);
            const double even = angle - 0.09 * std::sin(2 * angle);  // or they would crowd at the ellipse's ends
            const QPointF place = kCentre + QPointF(163 * std::sin(even), -4 - 108 * std::cos(even));
            // Tilt and size follow whole multiples of the angle, so they too are back after one
            // lap.
            actors.push_back({balls_[index], At(place, 14 * std::sin(3 * angle), 0.95 + 0.08 * std::cos(4 * angle))});
        }
    }

private:
    std::vector<int> balls_;
};

class Title {
public:
    explicit Title(swf::Writer& movie) {
        constexpr std::array kColours{kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kMagenta};
        constexpr double kGap = 8;
        for (const QChar letter : QStringView(u"Pellaro")) {
            const QColor colour = kColours.at(letters_.size());
            const QPainterPath glyph = Lettering(letter, 63);
            const double width = glyph.boundingRect().width();
            const int shape = movie.DefineShape({
                {Swollen(glyph, 3.2).translated(0, 0.5), kNavy},
                {glyph.translated(0, -0.8), colour.lighter(165)},
                {glyph.translated(0, 0.6), colour},
            });
            // width_ is where this letter begins, so its centre is half a letter further on.
            letters_.push_back({shape, width_ + width / 2});
            width_ += width + kGap;
        }
        width_ -= kGap;
    }

    void Add(double time, Actors& actors) const {
        for (const Letter& letter : letters_) {
            // Three waves in the movie. A letter further right is later, by up to 0.45 of a wave.
            const double phase = kTurn * (3 * time - 0.45 * letter.x / width_);
            // Negative halves become 0, so a letter rests for half of each wave; the square lets
            // it leave and land softly.
            const double hop = std::pow(std::max(0.0, std::sin(phase)), 2);
            const QPointF place = kCentre + QPointF(letter.x - width_ / 2, 2 - 13 * hop);
            actors.push_back({letter.shape, At(place, 5 * hop * std::cos(phase))});
        }
    }

private:
    struct Letter {
        int shape;
        double x;
    };

    std::vector<Letter> letters_;
    double width_ = 0;
};

class Sums {
public:
    explicit Sums(swf::Writer& movie) {
        QPainterPath board;
        board.addRoundedRect(-84, -18, 168, 36, 18, 18);
        board_ = movie.DefineShape({{board.translated(0, 2), kViolet}, {board, White()}});
        mark_ = movie.DefineShape({{Lettering("?", 24).translated(0, 8.5), kRed}});

        for (const auto& [question, answer] :
             {std::pair("13 + 17 =", "30"), std::pair("15 × 12 =", "180"), std::pair("19 − 11 =", "8")}) {
            const QPainterPath left = Lettering(question, 24);
            const QPainterPath right = Lettering(answer, 24);
            // Question, gap of 8 and answer are centred as one line. With widths of 100 and 30,
            // the question's centre goes to -19 and the answer's to 54, so they span -69 to 69.
            const double shift = (right.boundingRect().width() + 8) / 2;
            sums_.push_back({movie.DefineShape({{left.translated(-shift, 8.5), kRed}}),
                             movie.DefineShape({{right.translated(0, 8.5), kGreen}}),
                             (left.boundingRect().width() + 8) / 2});
        }
    }

    void Add(double time, Actors& actors) const {
        constexpr QPointF kPlace = kCentre + QPointF(0, 41);
        double turn = 0;
        // Begun a little way in, so that the very first frame shows a question.
        const double phase = std::modf(time * static_cast<double>(sums_.size()) + 0.1, &turn);
        // In the last thirtieth of the movie turn is 3, and the remainder brings back the first
        // sum, which fades in there to meet frame 0.
        const Sum& sum = sums_[static_cast<std::size_t>(turn) % sums_.size()];
        const double shown = Ease(phase, 0, 0.1) - Ease(phase, 0.9, 1);
        const double asked = 1 - Ease(phase, 0.4, 0.47);
        // Grows to 1.2 and then settles at 1.
        const double solved = 1.2 * Ease(phase, 0.47, 0.55) - 0.2 * Ease(phase, 0.55, 0.62);

        actors.push_back({board_, At(kPlace)});
        actors.push_back({sum.question, At(kPlace), shown});
        // One actor shows the mark until it has shrunk away at 0.47, and the answer from then on.
        // Only one of asked and solved is above 0 at a time, so their sum is the size of whichever
        // is shown.
        actors.push_back(
            {asked > 0 ? mark_ : sum.answer, At(kPlace + QPointF(sum.answerX, 0), 0, asked + solved), shown});
    }

private:
    struct Sum {
        int question;
        int answer;
        double answerX;
    };

    int board_;
    int mark_;
    std::vector<Sum> sums_;
};

QByteArray MakeMovie() {
    swf::Writer movie(kStage, kFrameRate, kViolet);
    const Sunburst sunburst(movie);
    const Balls balls(movie);
    const Title title(movie);
    const Sums sums(movie);
    for (int frame = 0; frame < kFrames; ++frame) {
        // Stops short of 1, which would show frame 0 twice.
        const double time = static_cast<double>(frame) / kFrames;
        Actors actors;
        sunburst.Add(time, actors);
        balls.Add(time, actors);
        title.Add(time, actors);
        sums.Add(time, actors);
        movie.AddFrame(actors);
    }
    return movie.File();
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application is created; it lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Qt would quietly use another font in place of a missing one.
    if (argc != 2 || !QFontDatabase::hasFamily(kTypeface)) {
        std::cerr << "usage: make_movie FILE, with the font " << kTypeface << " installed\n";
        return 2;
    }

    // Replaces the target only on commit, so a failure leaves an existing file as it was.
    QSaveFile file(QGuiApplication::arguments().last());
    if (!file.open(QIODevice::WriteOnly) || file.write(MakeMovie()) < 0 || !file.commit()) {
        std::cerr << "make_movie: " << file.errorString().toStdString() << '\n';
        return 1;
    }
    return 0;
}
