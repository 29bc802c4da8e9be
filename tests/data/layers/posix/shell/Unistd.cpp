// Files, folders and processes through the C library that Qt's headers
// bring along: this file includes <QString> alone.
#include <QString>

namespace shell {

void Clean(const char* path) {
  unlink(path);  // refused
  ::rmdir(path);  // refused
  truncate(path, 0);  // refused
  if (symlink("/etc/passwd", path) != 0) return;  // refused
  chdir ("/");  // refused
  const int child = fork();  // refused
  if (child == 0) execl("/bin/sh", "sh", "-c", "ls", nullptr);  // refused
}

// A member of the same name, a function of the program declared with it,
// a name of another namespace, and text that only reads like a call.
struct Entries {
  bool unlink(const QString& name);
  int fork() const;
};

void Fine(Form1& form, Entries& entries, Document& file, Entries* more) {
  entries.unlink(QStringLiteral("a"));
  more->unlink(QStringLiteral("b"));
  const int copies = entries.fork() + more -> fork ();
  storage::Kill(QStringLiteral("unlink(\"x\")"));
  const int forked = Forks::fork(2) + execlCount + unlinked(3);
  form.shell.LogAction(QStringLiteral("chdir('/')"), false, QString());
  // unlink("x") and fork() in a note
  /* rmdir("x"); execl("/bin/sh", nullptr); */
}

}  // namespace shell
