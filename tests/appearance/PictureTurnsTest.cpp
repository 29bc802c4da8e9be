// The roads to the pictures take turns: one that comes while a picture is
// read waits for the road that reads it, in the order they came, also when
// a road fails; a timer's step reads at once and lets the waiting run
// after it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "appearance/PictureTurns.h"

namespace appearancetest {
namespace {

using appearance::PictureTurns;

TEST(PictureTurns, RoadsThatComeDuringAReadingRunAfterItsRoadInTheirOrder) {
  PictureTurns turns;
  std::vector<std::string> done;
  turns.Take([&] {
    done.push_back("first reads");
    {
      const PictureTurns::Read reading(turns);
      turns.Take([&] { done.push_back("second"); });
      turns.Take([&] {
        done.push_back("third reads");
        const PictureTurns::Read again(turns);
        turns.Take([&] { done.push_back("fourth"); });
      });
    }
    done.push_back("first ends");
  });
  EXPECT_EQ(done, (std::vector<std::string>{"first reads", "first ends", "second", "third reads", "fourth"}));
  EXPECT_FALSE(turns.Reading());
}

TEST(PictureTurns, ARoadOutsideAReadingRunsAtOnceEvenInsideAnother) {
  PictureTurns turns;
  std::vector<std::string> done;
  turns.Take([&] {
    turns.Take([&] { done.push_back("inner"); });
    done.push_back("outer");
  });
  EXPECT_EQ(done, (std::vector<std::string>{"inner", "outer"}));
}

TEST(PictureTurns, AFailingRoadLetsTheWaitingRunAndItsErrorReachesTheCaller) {
  PictureTurns turns;
  std::vector<std::string> done;
  EXPECT_THROW(turns.Take([&] {
    const PictureTurns::Read reading(turns);
    turns.Take([&] {
      done.push_back("waited");
      throw std::runtime_error("second");
    });
    turns.Take([&] { done.push_back("after"); });
    throw std::runtime_error("first");
  }),
               std::runtime_error);
  EXPECT_EQ(done, (std::vector<std::string>{"waited", "after"}));
  EXPECT_FALSE(turns.Reading());
  // Nothing is left waiting: the next road runs at once.
  turns.Take([&] { done.push_back("next"); });
  EXPECT_EQ(done.back(), "next");
}

TEST(PictureTurns, ATimersStepRunsDuringAReadingAndTheRoadsItHeldRunAfterIt) {
  PictureTurns turns;
  std::vector<std::string> done;
  turns.Run([&] {
    const PictureTurns::Read slide(turns);
    turns.Run([&] { done.push_back("tick during the reading"); });
    turns.Take([&] { done.push_back("click"); });
    done.push_back("slide read");
  });
  EXPECT_EQ(done, (std::vector<std::string>{"tick during the reading", "slide read", "click"}));
}

}  // namespace
}  // namespace appearancetest
