#pragma once
// Every kind of member declaration the count meets, with what each counts;
// expected.txt lists the members by access.

#include <functional>
#include <map>

#include "Names.h"

#define DECLARE_COUNTER(name) int name = 0;

class Counted {
  int hiddenA, hiddenB = 2;          // 2 private
  friend class Friend;               // none
  friend void Befriended(Counted&);  // none

 public:
  using Handler = std::function<void(int, int)>;  // 1, a member type
  Counted() : first_(1), second_{2} {}            // 1
  ~Counted();                                     // 1
  Counted(const Counted&) = delete;               // 1
  bool operator<(const Counted& other) const;     // 1
  std::map<int, QString> table;                   // 1
  QString north, south,
      east, west;                                 // 4, over two lines
  void Wide(int a,
            int b) const;                         // 1
  int Inline(int a, int b) { return a < b ? a : b; }  // 1
  std::function<void()> first{[] {}}, second;     // 2
  struct Nested {
    int x, y;
    void Run();
  };                                              // 1
  enum class Kind { One, Two };                   // 1
  struct Point { int x; } here, there;            // 3: the type and two
  static_assert(sizeof(int) == 4, "a, b; c");     // none
  class Later;                                    // none
  const char* text = "}; {";                      // 1
  NAMES(DECLARE_COUNTER)                          // 3
#define ONE_MORE(name) double name;
  ONE_MORE(extra)                                 // 1
#undef ONE_MORE
  // int commented, out;
  /* int also, out; */

 protected:
  virtual void Hook() = 0;                                // 1
  template <typename T, typename U> void Pair(T t, U u);  // 1

 private:
  int first_ = 0;
  int second_ = 0;
};
