#pragma once
// The program's whole window for a benchmark: on a scripted platform whose
// data lie under the benchmark's own data root, loaded as at the program's
// start and shown at 1600 x 900.

#include <QWidget>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "mainwindow/Form1.h"

class BenchWindow {
 public:
  explicit BenchWindow(const BenchApp& app) : rooted_(Root(services, app)), form(services.Get()) {
    form.RunLoad();
    form.Widget()->resize(1600, 900);
    form.Widget()->show();
  }

 private:
  // The data root is the platform's before the window reads it.
  static bool Root(support::ScriptedPlatform& services, const BenchApp& app) {
    services.dataPlace.root = app.DataRoot();
    return true;
  }

 public:
  support::ScriptedPlatform services;

 private:
  bool rooted_;

 public:
  Form1 form;
};
