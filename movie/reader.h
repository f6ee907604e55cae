#pragma once

#include <QByteArrayView>
#include <QString>

#include "movie/movie.h"

// Reads SWF files, which are not trusted. Neither function fails: of a damaged or outsized movie they give the whole
// frames that come before the trouble, which may be none.
namespace movie {

Movie ReadMovie(QByteArrayView file);
Movie LoadMovie(const QString& path);

}  // namespace movie
