// Prints what the program's start costs next to a bare Qt program that shows
// one maximised empty window (BareWindow, built with the benchmarks): the
// time from launch to the painted window, the CPU of a whole start and clean
// end, and the peak memory, each the median of alternated runs, with the
// median of the ratios run pair by run pair.
//
// Runs the two on the display QT_QPA_PLATFORM and DISPLAY name (offscreen
// when none is named); a real X display is Xvfb:
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb build/bench/StartUp
// An argument sets the number of runs of each (at least 15, 21 by default).

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ChildProcess.h"

namespace {

struct Run {
  double launchMs = 0;
  double cpuSeconds = 0;
  double peakMiB = 0;
};

// One start to the painted window and the program's own end.
Run Start(const std::string& program, const std::string& dataRoot) {
  // The runtime folder holds the single-instance lock: a private one, so
  // that another copy of the program on this machine neither refuses these
  // starts nor is refused by them.
  const std::vector<std::string> settings = {"LADOVIR_WHEN_SHOWN=end", "LADOVIR_DATA_ROOT=" + dataRoot,
                                             "XDG_RUNTIME_DIR=" + dataRoot};
  const auto begin = std::chrono::steady_clock::now();
  ChildProcess child(program, settings);
  Run run;
  if (!child.WaitForLine("shown", std::chrono::seconds(30))) {
    std::fprintf(stderr, "%s: no window shown\n", program.c_str());
    std::exit(1);
  }
  run.launchMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  const ChildProcess::Usage usage = child.Wait();
  run.cpuSeconds = usage.cpuSeconds;
  run.peakMiB = usage.peakKiB / 1024.0;
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Field>
void PrintRow(const char* what, const char* unit, const std::vector<Run>& program, const std::vector<Run>& bare,
              Field field) {
  std::vector<double> a, b, ratio;
  for (size_t i = 0; i < program.size(); ++i) {
    a.push_back(field(program[i]));
    b.push_back(field(bare[i]));
    ratio.push_back(field(program[i]) / field(bare[i]));
  }
  std::printf("%-34s program %8.3f %s   bare window %8.3f %s   ratio %.2f x (pairs %.2f..%.2f)\n", what, Median(a),
              unit, Median(b), unit, Median(ratio), *std::min_element(ratio.begin(), ratio.end()),
              *std::max_element(ratio.begin(), ratio.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int runs = std::max(15, argc > 1 ? std::atoi(argv[1]) : 21);
  QTemporaryDir programRoot, bareRoot;
  const std::string programData = programRoot.path().toStdString(), bareData = bareRoot.path().toStdString();
  // The first start makes the data folder: a warm-up of each, not counted.
  Start(LADOVIR_BINARY, programData);
  Start(BARE_WINDOW_BINARY, bareData);
  std::vector<Run> program, bare;
  for (int i = 0; i < runs; ++i) {
    program.push_back(Start(LADOVIR_BINARY, programData));
    bare.push_back(Start(BARE_WINDOW_BINARY, bareData));
  }
  std::printf("%d alternated runs each on %s, medians:\n", runs, getenv("QT_QPA_PLATFORM"));
  PrintRow("launch to painted window", "ms", program, bare, [](const Run& r) { return r.launchMs; });
  PrintRow("CPU of a start and clean end", "s ", program, bare, [](const Run& r) { return r.cpuSeconds; });
  PrintRow("peak memory", "MiB", program, bare, [](const Run& r) { return r.peakMiB; });
  return 0;
}
