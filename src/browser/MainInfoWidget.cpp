// The empty-state hint. Colour, picture tint and text are rebuilt together, so a
// theme or language change never leaves one of them behind.
#include "browser/MainInfoWidget.h"

#include "core/AppSettings.h"
#include "core/Application.h"

#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QSvgWidget>
#include <QVBoxLayout>

// Builds the picture and label once, one above the other, and leaves colour, tint and text to
// rebuild(). The constructor runs rebuild() first, and both change slots run it again. Their
// signals come from the Application object, so without one the hint stays as first built.
MainInfoWidget::MainInfoWidget(QWidget* parent)
    : QWidget(parent)
{
    _label = new QLabel;
    _label->setAlignment(Qt::AlignCenter);
    _label->setTextFormat(Qt::RichText);
    _picture = new QSvgWidget(QStringLiteral(":/drag_and_drop"));
    _picture->setFixedSize(80, 80);

    auto* layout = new QVBoxLayout;
    setLayout(layout);
    setAutoFillBackground(true);
    layout->addWidget(_picture, 0, Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(_label, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->setAlignment(Qt::AlignHCenter);

    rebuild();
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance())) {
        connect(app, &Application::languageChanged, this, &MainInfoWidget::onLanguageChanged);
        connect(app, &Application::osThemeChanged, this, &MainInfoWidget::onOsThemeChanged);
    }
}

MainInfoWidget::~MainInfoWidget()
{
    // Deleting a child detaches it from its parent, so QWidget's own destructor does not delete it
    // again.
    delete _label;
    delete _picture;
}

QString MainInfoWidget::text() const
{
    return _label->text();
}

void MainInfoWidget::onLanguageChanged()
{
    rebuild();
}

void MainInfoWidget::onOsThemeChanged()
{
    rebuild();
}

void MainInfoWidget::rebuild()
{
    // The same shade tints the picture and, through QColor::name(), colours the heading: a dark
    // palette gives #808080.
    _color = isDarkPalette() ? QColor(Qt::darkGray) : QColor(Qt::gray);
    auto* effect = new QGraphicsColorizeEffect;
    effect->setColor(_color);
    // The picture takes ownership of the effect and deletes the one set before, so repeated
    // rebuilds do not pile effects up.
    _picture->setGraphicsEffect(effect);
    _label->setText(QStringLiteral("<h1><font color='%1'>%2<br>%3</font></h1>")
                        .arg(_color.name(), tr("Drag files or stowbox here,"),
                             tr("or select the desired actions from the control panel")));
}
