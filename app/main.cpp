#include "vireloapplicationv1.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    VireloApplicationV1 app(argc, argv, QStringLiteral("dunmarsh-marbelune"), QStringLiteral("1.1.2"),
                            QStringLiteral("dovrik.example"), QStringLiteral("Dovrik SARL"),
                            QStringLiteral("1.2"));
    app.setApplicationTitle(QObject::tr("Virelo Dunmarsh -- Marbelune"));
    app.parseCommandLine();
    return 0;
}
