#pragma once

// The licence agreement, an HTML page of the embedded resources chosen by
// interface language. Mode 1 (first start): the user picks the language and
// must accept for the program to start. Mode 0: the page alone, read only.
// Rule: exec answers Accepted only after "Accept the agreement".

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

class LicenseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LicenseDialog(int mode = 0, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The chosen language code; without a language box, that of the stored locale.
    QString language() const;
    void loadText(const QString& code);
    void retranslate();

    // The page shown for a language code: its own, the Russian page for other
    // "ru" codes, else the English one.
    static QString pagePath(const QString& code);

private:
    void onLanguageSelected(int index);
    void onButtonClicked();

    int _mode = 0;
    QTextBrowser* _textBrowser = nullptr;
    QLabel* _languageLabel = nullptr;
    QComboBox* _languageBox = nullptr;
    QPushButton* _acceptButton = nullptr;
    QPushButton* _discardButton = nullptr;
};
