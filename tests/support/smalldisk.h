#pragma once

#include <QString>
#include <QTemporaryDir>

// A small file system of its own, as on a USB stick or a small partition: an image of the type
// ("ext4", "ext2") and block size asked for (mkfs.ext4 gives 1 KB blocks to any file system under
// 512 MB), mounted from a loop device in a temporary folder while the object lives. Making and
// mounting it needs root and loop devices; where they are not at hand, IsMounted() is false and
// WhyNot() tells why.
class SmallDisk {
 public:
  SmallDisk(const QString& type, int blockSize, int megabytes = 16);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool IsMounted() const { return mounted_; }
  QString WhyNot() const { return whyNot_; }
  // The mounted file system's root folder.
  QString Path() const;

  // Takes all its room but about the bytes given, with a file of its own.
  void Fill(qint64 leaveFree);
  // Gives back the room that Fill took.
  void MakeRoom();
  // The bytes free for a new file.
  qint64 Free() const;

 private:
  QString FillerPath() const;

  QTemporaryDir dir_;
  bool mounted_ = false;
  QString whyNot_;
};
