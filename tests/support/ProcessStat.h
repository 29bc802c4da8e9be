#pragma once
// What /proc tells of a process: its state, its parent and its group. The
// name in its line may hold spaces and brackets, so the fields are read
// after its last ')'.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace support {

struct ProcessStat {
  char state = 0;  // 0 when the process is gone
  qint64 parent = -1;
  qint64 group = -1;
  // Whether it still runs: one that ended and waits to be reaped by whoever
  // took it over (a zombie) does not.
  bool Runs() const { return state != 0 && state != 'Z' && state != 'X'; }
};

inline ProcessStat StatOf(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray line = stat.readAll();
  const qsizetype name = line.lastIndexOf(')');
  if (name < 0) return {};
  const QList<QByteArray> fields = line.mid(name + 2).split(' ');
  if (fields.size() < 3 || fields[0].isEmpty()) return {};
  return {fields[0][0], fields[1].toLongLong(), fields[2].toLongLong()};
}

// The children of `pid` that still run.
inline QList<qint64> RunningChildren(qint64 pid) {
  QList<qint64> children;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const qint64 child = entry.toLongLong(&number);
    if (!number) continue;
    const ProcessStat stat = StatOf(child);
    if (stat.parent == pid && stat.Runs()) children.append(child);
  }
  return children;
}

}  // namespace support
