// The roads to the pictures take turns: one that comes while another road is
// under way (reading a picture or not) waits for it, in the order they came,
// also when a road fails; of the roads of one item that come meanwhile only
// the last waits; a timer's step reads at once and lets the waiting run
// after it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "appearance/PictureTurns.h"

namespace appearancetest {
namespace {

using appearance::PictureTurns;

const QString Stretch = QStringLiteral("stretch"), Centre = QStringLiteral("centre"),
              Pointer = QStringLiteral("pointer");

TEST(PictureTurns, RoadsThatComeDuringAReadingRunAfterItsRoadInTheirOrder) {
  PictureTurns turns;
  std::vector<std::string> done;
  turns.Take(Stretch, [&] {
    done.push_back("first reads");
    {
      const PictureTurns::Read reading(turns);
      turns.Take(Centre, [&] { done.push_back("second"); });
      turns.Take(Pointer, [&] {
        done.push_back("third reads");
        const PictureTurns::Read again(turns);
        turns.Take(Stretch, [&] { done.push_back("fourth"); });
      });
    }
    done.push_back("first ends");
  });
  EXPECT_EQ(done, (std::vector<std::string>{"first reads", "first ends", "second", "third reads", "fourth"}));
  EXPECT_FALSE(turns.Reading());
  EXPECT_FALSE(turns.Busy());
}

// A road that waits without reading (a notice sliding in through a loop of
// passes) lets clicks in too: theirs wait for it all the same.
TEST(PictureTurns, ARoadThatComesWhileAnotherIsUnderWayWaitsEvenWithNoReading) {
  PictureTurns turns;
  std::vector<std::string> done;
  turns.Take(Stretch, [&] {
    turns.Take(Centre, [&] { done.push_back("inner"); });
    done.push_back("outer");
  });
  EXPECT_EQ(done, (std::vector<std::string>{"outer", "inner"}));
}

// Clicks on one item while a road is under way count once, as the last of
// them: its road waits where the last click put it, after the other items'
// roads that came before that click.
TEST(PictureTurns, TheRoadsOfOneItemThatComeMeanwhileCountAsTheLast) {
  PictureTurns turns;
  std::vector<std::string> done;
  turns.Take(Stretch, [&] {
    const PictureTurns::Read reading(turns);
    turns.Take(Centre, [&] { done.push_back("centre, first click"); });
    turns.Take(Pointer, [&] { done.push_back("pointer"); });
    turns.Take(Centre, [&] { done.push_back("centre, double click"); });
    for (int click = 1; click <= 5; ++click)
      turns.Take(Stretch, [&, click] { done.push_back("stretch " + std::to_string(click)); });
  });
  EXPECT_EQ(done, (std::vector<std::string>{"pointer", "centre, double click", "stretch 5"}));
  // Once the line is empty the same item runs again at once.
  turns.Take(Centre, [&] { done.push_back("centre again"); });
  EXPECT_EQ(done.back(), "centre again");
}

TEST(PictureTurns, AFailingRoadLetsTheWaitingRunAndItsErrorReachesTheCaller) {
  PictureTurns turns;
  std::vector<std::string> done;
  EXPECT_THROW(turns.Take(Stretch,
                          [&] {
                            const PictureTurns::Read reading(turns);
                            turns.Take(Centre, [&] {
                              done.push_back("waited");
                              throw std::runtime_error("second");
                            });
                            turns.Take(Pointer, [&] { done.push_back("after"); });
                            throw std::runtime_error("first");
                          }),
               std::runtime_error);
  EXPECT_EQ(done, (std::vector<std::string>{"waited", "after"}));
  EXPECT_FALSE(turns.Busy());
  // Nothing is left waiting: the next road runs at once.
  turns.Take(Stretch, [&] { done.push_back("next"); });
  EXPECT_EQ(done.back(), "next");
}

TEST(PictureTurns, ATimersStepRunsDuringAReadingAndTheRoadsItHeldRunAfterIt) {
  PictureTurns turns;
  std::vector<std::string> done;
  turns.Run([&] {
    const PictureTurns::Read slide(turns);
    turns.Run([&] { done.push_back("tick during the reading"); });
    turns.Take(Centre, [&] { done.push_back("click"); });
    done.push_back("slide read");
  });
  EXPECT_EQ(done, (std::vector<std::string>{"tick during the reading", "slide read", "click"}));
}

}  // namespace
}  // namespace appearancetest
