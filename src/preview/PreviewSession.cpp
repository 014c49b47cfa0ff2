// Position moves of a preview session. Every lookup outside the list answers the
// null id 0 or -1; nothing fails loudly.
#include "preview/PreviewSession.h"

PreviewSession::PreviewSession(const QList<quint64>& nodeIds, int start, QObject* parent)
    : QObject(parent), _nodeIds(nodeIds), _current(start >= 0 && start < nodeIds.size() ? start : 0) {}

PreviewSession::~PreviewSession() = default;

quint64 PreviewSession::idAt(int position) const {
  return position >= 0 && position < count() ? _nodeIds.at(position) : 0;
}

int PreviewSession::indexOf(quint64 nodeId) const { return nodeId == 0 ? -1 : int(_nodeIds.indexOf(nodeId)); }

bool PreviewSession::next() {
  if (_current + 1 >= count()) return false;
  ++_current;
  return true;
}

bool PreviewSession::previous() {
  if (_current < 1) return false;
  --_current;
  return true;
}

bool PreviewSession::setCurrentIndex(int position) {
  if (position < 0 || position >= count()) return false;
  _current = position;
  return true;
}
