#pragma once

// Where a new container is written and how: target file, part size, password
// and key size, author details, vault and read-only. The caller reads the
// getters after exec returned Accepted. Rule: the target always ends in ".sbx",
// and a target that exists is replaced only after the user said so (the file
// dialog asks for a chosen file, the form for a typed one); a part size below
// 1 MiB is never accepted.

#include <QDialog>
#include <QFileInfo>
#include <QPair>
#include <QString>

#include "format/Pyxa.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

class CreateStowboxDialog : public QDialog
{
    Q_OBJECT

public:
    // The smallest part the store splits into sensibly: it chunks files at half
    // the part size, so tiny parts mean a part file per few bytes.
    static constexpr quint64 minimumPartSize = 1024 * 1024;

    explicit CreateStowboxDialog(QWidget* parent = nullptr,
                                 const QString& name = QStringLiteral("Stowbox.%1").arg(QStringLiteral("sbx")),
                                 const QString& dir = defaultDirectory(), Qt::WindowFlags flags = {});

    int exec() override;
    void accept() override;

    bool isEncrypt() const { return _isEncrypt; }
    QString password() const { return _password; }
    quint16 keySize() const { return _keySize; }
    QFileInfo filePath();
    QPair<quint64, QString> partSize() const;
    orvik::Pyxa::info_t authorInfo() const { return _info; }
    bool isReadOnly() const;
    bool isVault() const;
    // The user was asked about a file at the target and said to replace it
    // (in the file dialog or the form); a create may then move over that file.
    bool replaceConfirmed() const;

    // The user's home directory, where a new list's container goes by default.
    static QString defaultDirectory();
    // The path with ".sbx" appended unless it already ends in it (exact case).
    static QString withContainerSuffix(const QString& path);

private slots:
    void onPushButtonPathClicked();
    void onPushButtonSetPasswdClicked();
    void onPushButtonAuthorDetailsClicked();

private:
    bool choosePath();
    void applyPartSizeDefault(quint64 bytes);
    void onVaultToggled(bool on);
    // The checks of accept that may keep the form open; true when it may close.
    bool pathAccepted();
    bool partSizeAccepted();
    bool vaultConfirmed();

    bool _isEncrypt = false;
    QCheckBox* _readOnlyBox = nullptr;
    QCheckBox* _vaultBox = nullptr;
    bool _savedReadOnly = false;
    QString _password;
    orvik::Pyxa::info_t _info;
    QString _path;
    QString _name;
    quint16 _keySize = 128;
    QLineEdit* _pathEdit = nullptr;
    QDoubleSpinBox* _partSizeSpin = nullptr;
    QComboBox* _unitCombo = nullptr;
    // The path whose replacing the user confirmed: the save-file dialog's
    // answer when a file was there (it asked then), or the form's after its
    // question; empty when no one asked.
    QString _confirmedPath;
};
