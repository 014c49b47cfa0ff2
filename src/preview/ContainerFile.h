// A read-only, random-access device over one file node of the open container,
// read through the core's ranged read with a small page cache. Safe on any thread
// (one reader at a time per object); reads stop for good once the core was reset
// after the device was made (see PreviewGeneration).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMutex>

class ContainerFile : public QIODevice {
  Q_OBJECT
public:
  static constexpr qint64 pageSize = 256 * 1024;
  static constexpr int pageCount = 8;

  // The size is the node's file size as the caller looked it up (the store's size).
  ContainerFile(quint64 nodeId, qint64 size, QObject* parent = nullptr);
  ~ContainerFile() override;

  // Read-only modes only. Opening reads the first page, so a file that cannot be
  // read fails here.
  bool open(OpenMode mode) override;
  bool isSequential() const override { return false; }
  qint64 size() const override { return _size; }

  quint64 nodeId() const { return _nodeId; }
  // A read failed (the store refused, or the preview went stale).
  bool readFailed() const;
  bool stale() const;

protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

private:
  struct Page {
    qint64 index = -1;
    QByteArray bytes;
  };
  // The page of that index, from the cache or the store; null on failure.
  const QByteArray* page(qint64 index);

  const quint64 _nodeId;
  const qint64 _size;
  const int _generation;
  mutable QMutex _lock;
  QList<Page> _pages;      // _lock; most recently used first
  bool _failed = false;    // _lock
};
