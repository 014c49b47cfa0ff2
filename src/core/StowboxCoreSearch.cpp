// Name search and its status (GUI thread). Rule: every change of the status is
// announced, after `_mutex` is released by whoever changed the state.

#include "core/StowboxCore.h"

#include "browser/SearchFilesModel.h"

void StowboxCore::setSearchStatus(SearchStatus status) {
    if (status == _searchStatus) return;
    if (_searchStatus == SearchStatus::Off && !_searchString.isEmpty()) _searchString.clear();
    _searchStatus = status;
    emit searchProcessChanged(_searchStatus, _searchString);
}

void StowboxCore::search(const QString& text) {
    _searchString = text;
    if (text.isEmpty()) return;
    setSearchStatus(SearchStatus::Searching);
    _searchFilesModel->search(text);
    setSearchStatus(SearchStatus::Shown);
}

void StowboxCore::clearSearch() {
    _searchStatus = SearchStatus::Off;
    _searchString.clear();
    emit searchProcessChanged(_searchStatus, _searchString);
}
