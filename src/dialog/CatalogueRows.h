#pragma once
// Shorthands for writing the page tables: an item at its row, the four empty
// items of a frame at their rows, and the two row orders of Frame2.

#include "dialog/MenuCatalogue.h"

namespace dialog::rows {

constexpr MenuItem Item(const char* label, int row, const char* caption = "", const char* handler = "") {
  return {.label = label, .row = row, .caption = caption, .handler = handler};
}

// An item whose caption the page's state routine writes through a caption
// target.
constexpr MenuItem State(const char* label, int row, int target, const char* handler) {
  return {.label = label, .row = row, .stateTarget = target, .handler = handler};
}

// An item of an exclusive group, marked while the group's choice is `value`.
constexpr MenuItem Pick(const char* label, int row, const char* caption, int value, const char* handler) {
  return {.label = label, .row = row, .caption = caption, .markValue = value, .handler = handler};
}

// An item whose caption follows a setting.
constexpr MenuItem Toggle(const char* label, int row, Setting when, const char* on, const char* off,
                          const char* handler = "") {
  return {.label = label, .row = row, .caption = on, .captionOff = off, .when = when, .handler = handler};
}

// The four labels of each frame with empty captions, at their rows. Frame2
// puts Label11 and Label12 in row 1 on pages 1.1 and 1.2 and in row 2
// everywhere else.
constexpr std::array<MenuItem, ItemsPerFrame> Blank1() {
  return {Item("Label7", 1), Item("Label9", 1), Item("Label8", 2), Item("Label10", 2)};
}
constexpr std::array<MenuItem, ItemsPerFrame> Blank3() {
  return {Item("Label16", 1), Item("Label22", 1), Item("Label18", 2), Item("Label17", 2)};
}
constexpr std::array<MenuItem, ItemsPerFrame> Blank4() {
  return {Item("Label51", 1), Item("Label53", 1), Item("Label52", 2), Item("Label54", 2)};
}
constexpr std::array<MenuItem, ItemsPerFrame> Blank2() {
  return {Item("Label21", 1), Item("Label23", 1), Item("Label11", 2), Item("Label12", 2)};
}
constexpr std::array<MenuItem, ItemsPerFrame> Blank2ElevenFirst() {
  return {Item("Label11", 1), Item("Label12", 1), Item("Label21", 2), Item("Label23", 2)};
}

constexpr std::array<MenuItem, ItemsPerFrame> BlankOf(int frame) {
  switch (frame) {
    case 1: return Blank1();
    case 2: return Blank2();
    case 3: return Blank3();
    default: return Blank4();
  }
}

// A frame without items.
constexpr MenuFrame Empty(int number, const char* caption, Place place, Shown shown = Shown::Always, int slot = 0,
                          const char* slotCaption = "") {
  return {.number = number,
          .caption = caption,
          .shown = shown,
          .place = place,
          .placeOtherwise = place,
          .slot = slot,
          .slotCaption = slotCaption,
          .items = BlankOf(number)};
}

// A hidden frame parked where the page leaves it.
constexpr MenuFrame Parked(int number, Place place, const char* caption = "") {
  return Empty(number, caption, place, Shown::Never);
}

}  // namespace dialog::rows
