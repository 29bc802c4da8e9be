#pragma once
// What the tests and benchmarks read of the look's own records, which no
// other part of the program reads, and the look's own steps that they take
// one at a time (a background painted, the slide made the background, the
// grab point of a placement by hand).

#include <QString>
#include <QStringList>

#include "appearance/Appearance.h"

struct AppearanceProbe {
  using Look = appearance::Appearance;
  static bool BackgroundPictureLoaded(const Look& a) { return a.BackgroundPictureLoaded; }
  static int ManualPlacementState(const Look& a) { return a.ManualPlacementState; }
  static qint32 PictureGrabX(const Look& a) { return a.PictureGrabX; }
  static qint32 PictureGrabY(const Look& a) { return a.PictureGrabY; }
  static bool FontChosen(const Look& a) { return a.FontChosen; }
  static int SlideShowFadeStep(const Look& a) { return a.SlideShowFadeStep; }
  static bool SlideShowStarted(const Look& a) { return a.SlideShowStarted; }
  static QString SlideShowFolder(const Look& a) { return a.SlideShowFolder; }
  static QStringList SlideShowListing(const Look& a) { return a.SlideShowListing; }
  static bool SlidePreviewShown(const Look& a) { return a.SlidePreviewShown(); }

  static void SetFormBackground(Look& a, forms::DrawingControl& Frm, forms::DrawingControl& PBox, qint32 Meth) {
    a.SetFormBackground(Frm, PBox, Meth);
  }
  static void SetPicture(Look& a) { a.SetPicture(); }
  static void SetPictureGrab(Look& a, qint32 x, qint32 y) {
    a.PictureGrabX = x;
    a.PictureGrabY = y;
  }
};
