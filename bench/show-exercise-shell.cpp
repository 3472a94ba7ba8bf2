// Shows an exercise's shell as a pupil sees it on the home page: the work area with its
// row of evaluation heads, the remote control beside it and a message pop-up over the
// work area. Run it on a display (e.g. under xvfb-run) to look at the screens; it quits
// by itself after the number of seconds given as its first argument (default: stays
// open); a second argument "sortie" presses Sortie, which opens the quit pop-up.
#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QTimer>

#include "benchapp.h"
#include "vireloexercicev1/vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicev1/vireloexercicewidgetmessagev1.h"
#include "vireloexercicev1/vireloexercicewidgettelecommandev1.h"
#include "vireloexercicev1/virelographicsteteswidgetv1.h"
#include "virelomultimediav1/virelomediamedias.h"
#include "virelopageaccueilv1/virelopageaccueilv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

// The widgets' forms, which this program reaches into.
#include "ui_vireloexercicewidgetairedetravailv1.h"
#include "ui_vireloexercicewidgettelecommandev1.h"

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> appObject =
        benchMakeApplication(argc, argv, QStringLiteral("dunmarsh-marbelune"), QStringLiteral("1.1.2"),
                             QStringLiteral("dovrik.example"), QStringLiteral("Dovrik SARL"), QStringLiteral("1.2"));
    QApplication &app = *appObject;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Virelo Dunmarsh -- Marbelune"));
    window.setStyleSheet(QStringLiteral("background-color: #5b2a14;"));
    window.resize(1280, 800);
    VireloPageAccueilV1 page(&window);
    page.setDimensionsWidget();
    const float r = VireloProgramValuesV1::vroDisplayRatio();

    VireloExerciceWidgetAireDeTravailV1 aire(&page);
    VireloExerciceWidgetTelecommandeV1 telecommande(&page);
    VireloExerciceWidgetMessageV1 message(&page);

    VireloGraphicsTetesWidgetV1 *tetes = new VireloGraphicsTetesWidgetV1(3, int(115 * r));
    aire.ui->gvPrincipale->scene()->addItem(tetes);
    tetes->setPos(40 * r, 40 * r);
    tetes->setEtatTete(0, 0, true, -1);
    tetes->setEtatTete(1, 4, false, 2);

    telecommande.setNiveauEnCours(QStringLiteral("1"));
    telecommande.ui->btnRefaire->setEnabled(false);
    telecommande.ui->btnCorriger->setEnabled(false);

    QTemporaryDir dossier;
    const QString son = dossier.filePath(QStringLiteral("consigne.ogg"));
    QFile(son).open(QIODevice::WriteOnly);
    message.setTitre(QStringLiteral("Images en ordre"));
    message.setConsigne(QStringLiteral("<table><tr><td><img src=\":/evaluation/neutre\"/></td>"
                                       "<td style=\"font-size:22pt; color:#1f2c4e\">&nbsp;Remets les images "
                                       "de l'histoire dans le bon ordre.</td></tr></table>"));
    message.relayout();
    message.setTexteExerciceVisible(false);
    message.move((aire.width() - message.width()) / 2, int((aire.height() - message.height()) / 2 - 200 * r));
    message.show();
    message.raise();
    message.setMultimedia(VireloMediaMedias(QString(), son, QString()));

    window.show();
    aire.show();
    telecommande.show();
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("sortie"))
        QTimer::singleShot(500, telecommande.ui->btnQuitter, &QPushButton::click);
    if (argc > 1)
        QTimer::singleShot(QString::fromLocal8Bit(argv[1]).toInt() * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
