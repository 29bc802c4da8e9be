// Look-alikes that pass: storage's own calls, members named like the C
// library's, and a function of the program declared with such a name.
#include <QString>

namespace dialog {

class Page {
 public:
  bool open(const QString& name);
  void close();
  int read() const;
};

void Fine(Page& page, Page* other, Document& file) {
  if (page.open(QStringLiteral("1.1"))) page.close();
  other->open(QStringLiteral("1.2"));
  const int shown = page.read() + other -> read ();
  file.open(QIODevice::ReadOnly);
  file.write(QByteArray("x"));
  file.close();
  storage::RemoveStrayEntry(QStringLiteral("a"), storage::EntryKind::File);
}

}  // namespace dialog
