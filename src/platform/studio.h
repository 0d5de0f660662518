// The one context object handed to every procedure: canvas, dialogs, panel, working
// directory, picture cache and the interaction mode.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <array>
#include <atomic>
#include <memory>

#include "platform/background_work.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/folder_owner.h"
#include "platform/modes.h"
#include "platform/panel.h"
#include "platform/paths.h"
#include "platform/pictures.h"

namespace cc {

// Files the program could not use as it should: records or snapshots that could not be
// written (a full disk, a folder or a write-protected file in the way) and records too big
// to be records. Each is told to the user once, at the end of the event that found it, and
// again only after it was written once more in between.
struct FileTrouble {
  QStringList unwritable;  // found during the current event, not told yet
  QStringList oversized;
  QStringList told;
  // Records that could not be written, with the content they were to get. Reads of a record
  // take this content until it is written, so what the program uses stays what the user
  // last chose (and the screen shows), though the file still holds the older content.
  QHash<QString, QByteArray> held;
  // Snapshots that could not be written, with the canvas they were to hold: a restore
  // takes the canvas from here, so the temporary drawing (a menu, the chooser, a text being
  // placed) still goes and never stays in a saved picture.
  QHash<QString, QImage> heldSnapshots;
  // Data files found missing (a glyph file, a holiday set): each is told once a run.
  QStringList toldMissing;

  void cannotWrite(const QString& name) { note(unwritable, name); }
  void tooBig(const QString& name) { note(oversized, name); }
  void wrote(const QString& name) { told.removeAll(name); }
  bool pending() const { return !unwritable.isEmpty() || !oversized.isEmpty(); }

 private:
  void note(QStringList& list, const QString& name) {
    if (!told.contains(name) && !list.contains(name)) list << name;
  }
};

// Thumbnails of the idle screen whose pictures are decoded off the event thread. Each area
// (the background, the paste picture, then the twelve months of the year's plan) keeps the ticket
// of its latest request (0 when none waits), whether its decoding is still wanted (shared with the
// decoding, which skips what is no longer wanted), and the snapshots taken while it waited: they
// hold its empty place and get the thumbnail too.
struct PendingThumbnails {
  struct Area {
    quint64 ticket = 0;
    std::shared_ptr<std::atomic<bool>> wanted;
    QStringList snapshots;
    // No thumbnail goes into this area any more.
    void drop() {
      if (wanted) *wanted = false;
      *this = {};
    }
  };
  static constexpr std::size_t kPlanArea = 2;  // January's; December's is kPlanArea + 11
  std::array<Area, kPlanArea + 12> areas;
  quint64 issued = 0;

  // The canvas was cleared: no thumbnail goes onto it any more.
  void forgetAll() {
    for (Area& a : areas) a.drop();
  }
  void snapshotTaken(const QString& name) {
    for (Area& a : areas)
      if (a.ticket != 0 && !a.snapshots.contains(name)) a.snapshots << name;
  }
  // The canvas was put back from a snapshot: an area whose empty place that snapshot does not
  // hold gets no thumbnail.
  void canvasRestoredFrom(const QString& name) {
    for (Area& a : areas)
      if (a.ticket != 0 && !a.snapshots.contains(name)) a.drop();
  }
};

// What the placing screen drew over its background (the calendar, the save cell, the status
// line): the next press puts the background back there only, rather than everywhere.
struct PlacingOverlay {
  qint64 background = 0;      // the cache key of the canvas-sized background it lies on
  quint64 canvasChanges = 0;  // the canvas's change count once it was complete
  QRegion region;
  // Whether the canvas still shows that background with this overlay and nothing else.
  bool lies(const QImage& on, const Canvas& canvas) const {
    return background != 0 && on.cacheKey() == background && canvas.changeCount() == canvasChanges;
  }
};

struct Studio {
  Studio(Dialogs& d, Panel& p, WorkDir w) : dialogs(d), panel(p), dir(std::move(w)) {}

  Canvas canvas;
  Dialogs& dialogs;
  Panel& panel;
  WorkDir dir;
  Pictures pictures;
  Mode mode = Mode::Start;  // which handler the next press goes to; idle once started up
  // True while the load event sets the panel's controls from the records: their click
  // handlers store their values but leave the calendar preview to the idle screen laid out
  // right after (nothing is shown in between).
  bool startingUp = false;
  FileTrouble trouble;
  FolderOwner owner;  // the working folder's lock, once the load event has taken it
  // Where work longer than a frame runs (a large picture drawn and encoded, a thumbnail
  // decoded): the window's worker threads; without them, in place.
  BackgroundWork* background = nullptr;
  PendingThumbnails thumbnails;
  PlacingOverlay placingOverlay;
  // While true (the window handling an event), records written wait here, and reads take
  // them from here, until the window has shown what the event drew: a press is on the
  // screen without waiting for its record to reach the disk.
  bool recordsWait = false;
  QHash<QString, QByteArray> waitingRecords;

  void runLong(const std::function<void()>& job) {
    if (background)
      background->run(job);
    else
      job();
  }
  // The job off the event thread, then `done` on it between events (both at once in place).
  void runLater(std::function<void()> job, std::function<void()> done) {
    if (background) {
      background->start(std::move(job), std::move(done));
    } else {
      job();
      done();
    }
  }
};

}  // namespace cc
