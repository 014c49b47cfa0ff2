// The browser's item commands: context menu, new directory, new link, move,
// following a link and the item properties. They do nothing until those commands
// and their dialogs exist; the slots keep their places in the declaration.
#include "browser/FileManager.h"

void FileManager::onCustomContextMenuRequested(QPoint)
{
}

void FileManager::onFilePropertiesActionTriggered()
{
}

void FileManager::onFollowTheLinkActionTriggered()
{
}

void FileManager::onCreateLinkActionTriggered()
{
}

void FileManager::onMoveActionTriggered()
{
}

void FileManager::onCreateFoldAction()
{
}
