// Photos made for the tests that cost their readers more than their bytes suggest: text
// chunks that inflate, scans repeated, tags sharing their data, 16-bit and floating-point
// pixels. Each is a few kilobytes (or the stretch the tags share) however much it claims.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QSize>

namespace cc::test {

// A PNG chunk: length, type, data and checksum.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data);

// The PNG with `count` compressed text chunks added, each inflating to `inflated` bytes:
// zTXt before its first data chunk, or with `international` iTXt after its last.
QByteArray withTextChunks(const QByteArray& png, int count, int inflated, bool international);

// A Windows icon whose one picture is the PNG.
QByteArray iconHolding(const QByteArray& png);

// A progressive JPEG of one colour with exactly `scans` scans (at least the ten its encoder
// writes): the last one repeated.
QByteArray progressiveJpeg(QSize size, QRgb colour, int scans);

// A 16-bit RGB PNG of one colour: the first row's pixels, then rows "the same as above".
QByteArray sixteenBitPng(QSize size, quint16 red, quint16 green, quint16 blue);

// A TIFF of 32-bit floating-point RGB samples, all of one value; its strips share one
// deflated strip's bytes.
QByteArray floatTiff(QSize size, float value);

// A 4 x 4 grey TIFF (or BigTIFF) with `tags` tags of its own, each pointing at the same `bytes`
// bytes.
QByteArray tiffWithSharedTags(int tags, int bytes, bool big = false);

}  // namespace cc::test
