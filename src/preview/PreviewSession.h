// The files a preview window steps through: node ids of same-kind siblings in
// browser row order and the position shown. It holds ids only and never touches
// the store; the list is fixed for the object's life, only the position moves.
#pragma once

#include <QList>
#include <QObject>

class PreviewSession : public QObject {
  Q_OBJECT
public:
  PreviewSession(const QList<quint64>& nodeIds, int start, QObject* parent = nullptr);
  ~PreviewSession() override;

  int count() const { return int(_nodeIds.size()); }
  quint64 currentId() const { return idAt(_current); }
  bool hasNext() const { return _current + 1 < count(); }
  bool hasPrevious() const { return _current > 0; }
  quint64 idAt(int position) const;
  int indexOf(quint64 nodeId) const;
  int currentIndex() const { return _current; }
  bool next();
  bool previous();
  bool setCurrentIndex(int position);

private:
  QList<quint64> _nodeIds;
  int _current = 0;
};
