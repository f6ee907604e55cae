/*
 * Fuzz target that reads arbitrary bytes as a movie and paints it at two moments, judging nothing
 * about the picture: only a crash or a hang counts.
 */
#include <QImage>
#include <cstdint>

#include "movie/player.h"
#include "movie/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    movie::Player player(movie::ReadMovie(QByteArrayView(data, static_cast<qsizetype>(size))), true);
    QImage image(385, 297, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const int milliseconds : {0, 8999}) {
        player.Seek(std::chrono::milliseconds(milliseconds));
        player.Paint(painter, image.rect());
    }
    return 0;
}
