#pragma once
// Where an entry of the file system stands: an open handle on the folder that
// holds it, and its name in that folder. Below the own folder (OwnFolder.h)
// the folders on the way are opened one by one without following a link, and
// the entry itself is looked at and opened as it stands. Elsewhere the path
// is used as given, the last entry looked at as it stands.

#include <fcntl.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace storage {

class EntryPlace {
 public:
  // Throws FileError: ErrBadFileNameOrNumber (empty path), ErrPathNotFound
  // (below the own folder, a folder on the way is missing, is a link or is
  // no folder).
  explicit EntryPlace(const QString& path);
  ~EntryPlace();
  EntryPlace(const EntryPlace&) = delete;
  EntryPlace& operator=(const EntryPlace&) = delete;

  // For the *at calls: the folder's handle (AT_FDCWD outside the own folder)
  // and the entry's name relative to it.
  int Folder() const { return folder_; }
  const char* Name() const { return name_.constData(); }
  // Below the own folder: a link there is an entry of its own, not a way.
  bool Confined() const { return confined_; }
  // O_NOFOLLOW below the own folder, nothing elsewhere.
  int NoFollow() const { return confined_ ? O_NOFOLLOW : 0; }

  // The entry as it stands, a link included; false when there is none.
  bool Look(struct stat& info) const;
  // What a read or write would reach: the entry itself below the own folder,
  // what a link leads to elsewhere; false when there is none.
  bool LookThrough(struct stat& info) const;

  // Another entry of the same folder, by its name, as the *at calls take it
  // together with Folder().
  QByteArray Beside(const QByteArray& sibling) const { return confined_ ? sibling : folderPath_ + '/' + sibling; }

  // An open descriptor on the folder that holds the entry, for flushing a
  // rename to the disk; -1 when it cannot be opened. The caller closes it.
  int OpenFolderForSync() const;

 private:
  int folder_;
  QByteArray name_;
  QByteArray folderPath_;  // outside the own folder
  bool confined_ = false;
};

}  // namespace storage
