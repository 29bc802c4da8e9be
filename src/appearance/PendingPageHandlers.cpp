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
    // Page 1.1: the slide show.
    "OpenMenu1151FMN1", "OpenMenu1152FMN1", "OpenMenu1153FMN1",
    "OpenMenu1154FMN1",
};

}  // namespace

void Appearance::RegisterPendingPageHandlers() {
  for (const char* name : PendingPageHandlers) form.dialog.handlers.RegisterPending(QString::fromLatin1(name));
}

}  // namespace appearance
// clang-format on
