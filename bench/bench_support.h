// What the benchmarks share: a panel that does nothing (they measure drawing and files, not
// the widgets), a copy of the shipped working directory and a photo-like picture.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/headless_studio.h"

namespace bench {

using NullPanel = cc::NoPanel;

// Copies the folder tree from into to (created when missing).
inline void copyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  const QDir source(from);
  for (const QString& name : source.entryList(QDir::Files))
    QFile::copy(source.filePath(name), to + '/' + name);
  for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    copyTree(source.filePath(name), to + '/' + name);
}

// Broad shapes (waves du and dv pixels long) with a fine grain, as a photo of a landscape has;
// each seed gives another picture, so photos made with several seeds do not encode alike.
inline QImage grainyPhoto(QSize size, double du = 700.0, double dv = 500.0, int seed = 0) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const double u = x / du + seed, v = y / dv - seed;
      const int grain =
          static_cast<int>((x * 73856093u ^ y * 19349663u ^ seed * 83492791u) % 17) - 8;
      const auto level = [grain](double l) {
        return std::clamp(static_cast<int>(l) + grain, 0, 255);
      };
      row[x] = qRgb(level(128 + 90 * std::sin(u) * std::cos(v)), level(120 + 80 * std::sin(u + v)),
                    level(140 + 70 * std::cos(u * 0.7 - v)));
    }
  }
  return picture;
}

}  // namespace bench
