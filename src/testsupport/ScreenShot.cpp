// Screen shots through ImageMagick's import of the root window, after a moment
// for the window manager to frame and the window to paint.
#include "testsupport/ScreenShot.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace shots {

bool wanted() { return !qEnvironmentVariable("STOWBOX_SHOTS").isEmpty(); }

bool dark() { return qEnvironmentVariableIsSet("STOWBOX_SHOTS_DARK"); }

void shootScreen(const QString& name)
{
    if (!wanted())
        return;
    QTest::qWait(500);
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString path = qEnvironmentVariable("STOWBOX_SHOTS") + QLatin1Char('/') + file
                         + (dark() ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"));
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
}

}  // namespace shots
