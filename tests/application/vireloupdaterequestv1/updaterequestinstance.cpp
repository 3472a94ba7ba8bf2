// One more start of a program, for the update request test: guards and sends like the
// application object does, says whether it sent, and ends once the answer is in.
#include "dunmarshidentity.h"
#include "vireloupdaterequestv1/vireloupdaterequestv1.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    QCoreApplication::setApplicationVersion(QStringLiteral(DUNMARSH_APPLICATION_VERSION));
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    VireloUpdateRequestV1 update(&manager);
    const bool sent = update.vroGuardAndSend();
    std::printf("%s\n", sent ? "sent" : "silent");
    std::fflush(stdout);
    QObject::connect(&manager, &QNetworkAccessManager::finished, &app, &QCoreApplication::quit);
    QTimer::singleShot(sent ? 5000 : 0, &app, &QCoreApplication::quit);
    return app.exec();
}
