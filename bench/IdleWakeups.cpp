// Prints how quiet the program is at rest: it is started (on the display
// QT_QPA_PLATFORM and DISPLAY name, offscreen when none is named), left to
// settle for 3 s after its window was painted, and then watched for 30 s
// without any input: the context switches of all its threads (each one a
// wake-up or a preemption) per second, and its CPU time as a share of a core.
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb build/bench/IdleWakeups
// An argument sets the seconds watched.

#include <dirent.h>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "ChildProcess.h"

namespace {

struct Figures {
  long switches = 0;  // voluntary and involuntary
  double cpuSeconds = 0;
};
// Per thread: a thread that ends between two samples takes its counts
// with it, so that only the threads seen in the later sample are compared.
using Sample = std::map<std::string, Figures>;

Sample Read(pid_t pid) {
  Sample sample;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      const std::string task = tasks + "/" + entry->d_name;
      Figures& thread = sample[entry->d_name];
      std::ifstream status(task + "/status");
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
          thread.switches += std::atol(line.substr(line.find(':') + 1).c_str());
      }
      // The first figure of schedstat: nanoseconds on a processor.
      std::ifstream schedstat(task + "/schedstat");
      long long runNs = 0;
      schedstat >> runNs;
      thread.cpuSeconds = runNs / 1e9;
    }
    closedir(dir);
  }
  return sample;
}

}  // namespace

int main(int argc, char** argv) {
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  QTemporaryDir root;
  // Its own runtime folder, which holds the single-instance lock: another
  // copy of the program on this machine is neither refused nor refusing.
  const std::string folder = root.path().toStdString();
  ChildProcess program(LADOVIR_BINARY,
                       {"LADOVIR_WHEN_SHOWN=print", "LADOVIR_DATA_ROOT=" + folder, "XDG_RUNTIME_DIR=" + folder});
  if (!program.WaitForLine("shown", std::chrono::seconds(30))) {
    std::fprintf(stderr, "no window shown\n");
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const Sample before = Read(program.Pid());
  const auto begin = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const Sample after = Read(program.Pid());
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  Figures change;
  for (const auto& [thread, figures] : after) {
    const auto then = before.find(thread);
    const Figures start = then == before.end() ? Figures{} : then->second;
    change.switches += figures.switches - start.switches;
    change.cpuSeconds += figures.cpuSeconds - start.cpuSeconds;
  }
  std::printf("at rest for %.1f s on %s: %.1f wake-ups a second (%ld context switches), CPU %.3f %% of a core\n", wall,
              getenv("QT_QPA_PLATFORM"), change.switches / wall, change.switches, 100 * change.cpuSeconds / wall);
  return 0;
}
