#pragma once
// The window answers while a picture is read (the reading waits in an event
// loop of its own), so a click may come in the middle of a road that reads
// a picture: a background, a slide, a pointer. Every road that reads a
// picture or changes what the background shows takes its turn here: one
// that comes while a picture is read waits, and runs once the road that
// reads it has ended, in the order the clicks came. So the road under way
// ends as it began, and what the window shows at last is the last choice,
// laid out as the last item asked, as when the window held still while it
// read.

#include <QList>
#include <functional>

namespace appearance {

class PictureTurns {
 public:
  using Road = std::function<void()>;

  // Runs `road` now, or, while a picture is read, once the road that reads
  // it has ended. An error of a road reaches the caller that runs it, after
  // the roads that waited for it have run.
  void Take(Road road);
  // Runs `step`, which may read a picture, at once whatever is under way (a
  // timer's tick, which comes again rather than waiting); roads that come
  // during its reading run when it ends.
  void Run(const Road& step);
  // True while a picture is read.
  bool Reading() const { return reads_ > 0; }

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
  int reads_ = 0;
  int runs_ = 0;
  QList<Road> waiting_;
};

}  // namespace appearance
