// The page handlers of the appearance pages (section 1) that the looks do
// not have yet. Each is registered by name and does nothing, so that every
// item of these pages reaches a handler; the real one replaces it when it
// is registered.

#include "mainwindow/Form1.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace appearance {

namespace {

constexpr const char* PendingPageHandlers[] = {
    // Page 1.1: background picture, pointer, wallpaper, slide show.
    "OpenMenu1107FMN1", "OpenMenu1108FMN1", "OpenMenu1109FMN1", "OpenMenu1110FMN1", "OpenMenu1112FMN1",
    "OpenMenu1121FMN1", "OpenMenu1123FMN1",
};

}  // namespace

void Appearance::RegisterPendingPageHandlers() {
  for (const char* name : PendingPageHandlers) form.dialog.handlers.RegisterPending(QString::fromLatin1(name));
}

}  // namespace appearance
// clang-format on
