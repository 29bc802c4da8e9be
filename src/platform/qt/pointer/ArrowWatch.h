#pragma once
// Keeps a replaced arrow in force for the arrows programs make later. The
// XFixes extension changes only the cursors that exist when it is asked, and
// a program started after the choice loads the theme's arrow anew. So while
// a pointer is chosen, the X server tells this watch, through a connection of
// its own, whenever the pointer shows another cursor; one that goes by an
// arrow's name and is not the chosen one is changed again by that name.
//
// Each change by name makes the server walk every resource of every client,
// so on a desktop of many programs it is asked only where a new arrow can
// have come, and seldom. The arrow's names are changed all at once when the
// pointer is chosen and shortly after a top-level window of the desktop is
// mapped: a program maps its window once its arrow is made and named, and a
// pointer warped onto it (no device moves) would show that arrow unchanged.
// Maps that come close together, a program's windows one after another or
// dialogs opened again and again, are answered by one change, at most one a
// second, so that what maps cost does not grow with their rate. A menu or a
// tooltip (an override-redirect window, which a program maps only once its
// top-level window is up) brings no new arrow, nor does a window that moves,
// resizes or goes: they cost nothing.
//
// It costs nothing at rest. The server tells of every step of an animated
// cursor as of a new cursor, so once the pointer shows a cursor that needs
// nothing (the chosen one, an I-beam), the watch rests: it listens only for
// the pointer's moves and for the maps. A move makes it look at the cursor
// shown (its serial and name, in one round trip), and only an arrow not yet
// answered makes it change that one name and watch again; moves that piled
// up meanwhile are answered by that one look. Nothing is listened for while
// the arrow is the theme's.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <utility>

struct _XDisplay;

namespace platform {

class ArrowWatch {
 public:
  // A cursor of the server and the arrow name it stands in for.
  using Source = std::pair<QByteArray, unsigned long>;

  // A watch on its own connection to the display of that name; nullptr when
  // none can be opened or the server lacks XFixes 2.
  static std::unique_ptr<ArrowWatch> Open(const QByteArray& displayName);
  ~ArrowWatch();
  ArrowWatch(const ArrowWatch&) = delete;
  ArrowWatch& operator=(const ArrowWatch&) = delete;

  // From now on every cursor of one of these names that the pointer shows
  // becomes its source. The sources must live until Stop; they make no new
  // cursor when given again, so a change never answers itself for good.
  // Returns once the server has done every change asked with the sources
  // given before, which may then be freed.
  void Keep(const QList<Source>& sources);
  // Listens for nothing more; returns once the server has done every change
  // asked before.
  void Stop();

 private:
  ArrowWatch(_XDisplay* display, int fixesEvents, int inputOpcode);
  void Arrived();
  void Wake();
  void Rest();
  struct Named {
    unsigned long atom;
    QByteArray name;
    unsigned long cursor;
  };
  const Named* ToChange(unsigned long serial, unsigned long name) const;
  void Answer(unsigned long serial, unsigned long name);
  void ChangeAll();
  // Asks for one change of all the names for the maps seen, once the maps
  // that come close together are all in and the last change is a while ago.
  void ChangeAllSoon();
  void Listen(bool cursors, bool moves);

  _XDisplay* display_;
  int fixesEvents_;
  int inputOpcode_;  // the XInput extension's, -1 without XInput 2
  QList<Named> sources_;
  QSet<unsigned long> answered_;  // serials of cursors shown and answered
  bool resting_ = false;
  QTimer mapsAnswer_;       // the change that answers the maps seen, when due
  QElapsedTimer sinceAll_;  // since all the names were changed last
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
