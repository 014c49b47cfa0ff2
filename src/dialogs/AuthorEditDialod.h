#pragma once

// The four author texts of a new container's information record. Rule: the
// getters return plain text only, so markup typed here reaches the record as
// characters; a stored formatted text is shown formatted and loads nothing
// from outside the program.

#include <QDialog>
#include <QString>

#include "format/Pyxa.h"

class QLineEdit;
class QTextEdit;

class AuthorEditDialod : public QDialog
{
    Q_OBJECT

public:
    AuthorEditDialod(const orvik::Pyxa::info_t& info, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QString author() const;
    QString copyright() const;
    QString contacts() const;
    QString description() const;

private:
    QLineEdit* _authorEdit = nullptr;
    QLineEdit* _copyrightEdit = nullptr;
    QTextEdit* _contactsEdit = nullptr;
    QTextEdit* _descriptionEdit = nullptr;
};
