// The environment, the C library and processes, reached past the platform
// through headers a subsystem may include.
#include <QString>
#include <string>

namespace shell {

void Run(const std::string& command) {
  std::system(command.c_str());  // refused
  ::system("ls");  // refused
  system ("ls");  // refused
  const char* home = getenv("HOME");  // refused
  setenv("LANG", "C", 1);  // refused
  std::FILE* file = std::fopen("/tmp/x", "r");  // refused
  popen("date", "r");  // refused
  const QByteArray value = qgetenv("HOME");  // refused
  const QString other = qEnvironmentVariable("HOME");  // refused
  srand(static_cast<unsigned>(std::time(nullptr)));  // refused
  const int dice = rand();  // refused
}

// Names that only look alike, members of the same name, text and notes.
void Alike(Form1& form) {
  platform::SystemInfo& system = form.platform.systemInfo;
  const QSize screen = system.ScreenSize();
  const int second = form.platform.clock.Now().time().second();
  const int seed = form.platform.random -> time ();
  const int timeout = SystemTimeout(3) + getenvironment(2) + fopened;
  const int steps = helper::time(3);
  form.shell.LogAction(QStringLiteral("system(\"ls\")"), false, QStringLiteral("getenv('x')"));
  const QChar quote = QLatin1Char('"');
  // std::system("ls") in a note
  /* getenv("HOME") in a block */
  /* a block over two lines:
     fopen("x", "r") */
  const int million = 1'000'000;
}

}  // namespace shell
