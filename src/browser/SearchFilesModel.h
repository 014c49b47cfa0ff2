// The result of a name search in the open container: a flat list of at most
// 200 browser rows, the query, the name of the directory searched, the hit
// count and whether the query was too short. The search root follows the tree
// view's root only while no search is under way.
#pragma once

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>

#include <vector>

#include "store/Veltra.h"

class TreeView;

class SearchFilesModel : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int maxRows = 200;
    static constexpr int minQueryLength = 3;

    explicit SearchFilesModel(QObject* parent = nullptr);
    ~SearchFilesModel() override;

    void setTreeView(TreeView* view);
    void setSearchRoot(quint64 id) { _searchRoot = id; }
    quint64 searchRoot() const { return _searchRoot; }
    void search(const QString& query);
    void removeNodes(const QList<quint64>& ids);

    QString query() const { return _query; }
    QString rootName() const { return _rootName; }
    qint64 hitCount() const { return _hitCount; }
    bool isQueryTooShort() const { return _queryTooShort; }

private slots:
    void onRootIndexChanged(QModelIndex index);

private:
    std::vector<const orvik::Veltra::Node*> searchNodes(quint64 root) const;
    void addRows(const std::vector<const orvik::Veltra::Node*>& nodes);
    void onModelReset();
    // The column headers in the interface language in force.
    void retranslateHeaders();

    QString _query;
    QString _rootName;
    quint64 _searchRoot = 0;
    qint64 _hitCount = 0;
    bool _queryTooShort = false;
    QPointer<TreeView> _treeView;  // the window goes before the core at exit
};
