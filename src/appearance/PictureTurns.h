#pragma once
// The window answers while a picture is read (the reading waits in an event
// loop of its own), and while a road waits in a loop of passes (a notice
// sliding in), so a click may come in the middle of a road that reads a
// picture: a background, a slide, a pointer. Every road that reads a picture
// or changes what the background shows takes its turn here: one that comes
// while another is under way waits, and runs once that road has ended, in
// the order the clicks came. So the road under way ends as it began, no road
// runs inside another, and what the window shows at last is the last
// choice, laid out as the last item asked, as when the window held still
// while it read.
//
// The clicks on one item while a road is under way count as one, the last:
// a road that comes for an item whose road already waits takes its place at
// the end of the line. So a double click (its click's road, then its own)
// asks once, and impatient clicks on one item open one dialog, as when the
// first click's dialog swallowed the others.

#include <QList>
#include <QString>
#include <functional>

namespace appearance {

class PictureTurns {
 public:
  using Road = std::function<void()>;

  // Runs the road of `item` (the handler it stands for) now, or, while
  // another road is under way, once it has ended, in place of any road of
  // the same item that waits. An error of a road reaches the caller that
  // runs it, after the roads that waited for it have run.
  void Take(const QString& item, Road road);
  // Runs `step`, which may read a picture, at once whatever is under way (a
  // timer's tick, which comes again rather than waiting); roads that come
  // during it run when it ends.
  void Run(const Road& step);
  // True while a picture is read.
  bool Reading() const { return reads_ > 0; }
  // True while a road or a step is under way, or a picture is read: a road
  // that comes now waits.
  bool Busy() const { return reads_ > 0 || runs_ > 0; }

  // A picture is read while one of these lives.
  class Read {
   public:
    explicit Read(PictureTurns& turns) : turns_(turns) { ++turns_.reads_; }
    ~Read() { --turns_.reads_; }
    Read(const Read&) = delete;
    Read& operator=(const Read&) = delete;

   private:
    PictureTurns& turns_;
  };

 private:
  struct Waiting {
    QString item;
    Road road;
  };
  int reads_ = 0;
  int runs_ = 0;
  QList<Waiting> waiting_;
};

}  // namespace appearance
