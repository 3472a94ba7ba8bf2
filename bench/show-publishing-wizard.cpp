// Shows the publishing wizard on a sample module for a look under a real X server
// (screenshots). The first argument is the page to show (0 to 3, 0 by default); "publier" as
// further argument presses the upload button once the wizard is up; "nonenregistre" leaves the
// sample module unsaved. To publish for real, start
// tools/localplatform/localplatform.py, point VIRELO_NETWORK_WEBADMINXML and
// VIRELO_NETWORK_MEDIATHEQUEUPLOAD at it and give "-u <login> -p <password>".
//   vro-show-publishing-wizard [page] [publier] [nonenregistre]
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/vrolangstring.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    VireloApplicationV1 app(argc, argv, QStringLiteral("dunmarsh-marbelune"), QStringLiteral("1.1.2"),
                            QStringLiteral("dovrik.example"), QStringLiteral("Dovrik SARL"), QStringLiteral("1.2"));
    app.parseCommandLine();
    const QStringList args = app.arguments();
    int page = 0;
    for (const QString &arg : args.mid(1))
        if (arg.size() == 1 && arg.at(0).isDigit())
            page = arg.toInt();
    const bool publish = args.contains(QStringLiteral("publier"));

    QTemporaryDir folder;
    QSharedPointer<VireloFileV1> module(new VireloFileV1(), &QObject::deleteLater);
    QDir dir = module->vroFileGetDirectory();
    dir.mkpath(QStringLiteral("data"));
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(250 - y / 3, 180 + x / 8, 60 + (x ^ y) % 40));
    picture.save(dir.filePath(QStringLiteral("data/image1.png")));
    QSharedPointer<VireloLOMV1> record = module->vroFileGetLOM();
    record->vroLOMsetGeneralTitle(QStringLiteral("fre"), QString::fromUtf8("Le Chêne et le Roseau"));
    record->vroLOMaddGeneralDescription(QStringLiteral("fre"), QString::fromUtf8("Une fable à remettre en ordre et à raconter."));
    record->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("fable"));
    record->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QString::fromUtf8("forêt"));
    vCard author;
    author.addLine(vCardLine(QStringLiteral("FN"), QString::fromUtf8("Élise Lefèvre"), QList<vCardLineParam>()));
    record->vroLOMaddLifeCycleContribution(QStringLiteral("author"), author, QDate(2024, 9, 2));
    QMap<QString, QStringList> source, entry;
    vroLangStringSet(source, QStringLiteral("fre"), QStringLiteral("scolomfr-voc-021"));
    vroLangStringSet(entry, QStringLiteral("fre"), QString::fromUtf8("élève"));
    record->vroLOMaddClassificationTaxon(QString::fromUtf8("public cible détaillé"), source,
                                         QStringLiteral("scolomfr-voc-021-num-001"), entry);
    module->vroFileSetFileList({ dir.filePath(QStringLiteral("data/image1.png")) }, dir.absolutePath(),
                               QStringLiteral("vro"));
    if (!args.contains(QStringLiteral("nonenregistre")))
        module->vroFileSave(folder.filePath(QStringLiteral("Le Chêne et le Roseau.vro")));

    VireloMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
    wizard.vroSetFile(module);
    wizard.show();
    for (int i = 0; i < page; ++i)
        wizard.gestionBtnSuivantPrecedent(1);
    if (publish)
        QTimer::singleShot(1500, &wizard, [&]() {
            if (auto *upload = wizard.findChild<QPushButton *>(QStringLiteral("btnVireloMediathequePushUpload")))
                upload->click();
        });
    return app.exec();
}
