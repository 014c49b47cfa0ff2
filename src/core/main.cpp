// The program's entry: installs the message handler first, answers the two
// informational options on standard output, otherwise runs the application.
// The version options are tested before the library-version options. The start-up
// runs in Application::start; the shutdown when the application object goes.
#include "core/Application.h"
#include "core/MessageHandler.h"
#include "core/Version.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    qInstallMessageHandler(messageHandler);
    // This Qt's FFmpeg media back end crashes at play when no audio device exists.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    if (arguments.contains(QStringLiteral("--version")) || arguments.contains(QStringLiteral("-V"))) {
        if (version::showsBuild())
            std::printf("Version: %s.%s\n", version::application, version::build);
        else
            std::printf("Version: %s\n", version::application);
        return 0;
    }
    if (arguments.contains(QStringLiteral("--libVersion")) || arguments.contains(QStringLiteral("-LV"))) {
        std::printf("Veltra version: %s\n", version::library);
        return 0;
    }

    int exitCode = 0;
    {
        Application application(argc, argv);
        application.start();
        if (application.isInitialized())
            exitCode = application.exec();
    }
    return exitCode;
}
