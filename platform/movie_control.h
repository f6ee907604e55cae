#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "movie/player.h"
#include "platform/design.h"

namespace platform {

// The control acts on movie, play, loop and quality. For the rest it knows one way only: the whole stage, centred, on
// the movie's own background, with no menu and no references to follow.
struct MovieSettings {
    QString movie;  // an absolute path
    QString source;
    QString windowMode;
    bool play;
    bool loop;
    QString quality;  // anything but "Low" is antialiased
    QString alignment;
    bool contextMenu;
    QString base;
    QString scaleMode;
    bool deviceFonts;
    bool embedMovie;
    QString backgroundColour;
    QString remoteParameters;
    QString stacking;
};

// Plays a movie file for as long as it exists. If the file is missing or damaged it stays blank.
class MovieControl final : public QWidget {
public:
    MovieControl(QWidget& window, const Box& box, MovieSettings settings);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Advance();

    MovieSettings settings_;
    movie::Player player_;
    QElapsedTimer clock_;
    QTimer nextFrame_;
};

}  // namespace platform
