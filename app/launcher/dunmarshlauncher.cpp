#include "dunmarshlauncher.h"

#include "dunmarshlaunchoptions.h"
#include "exerciceassocietexte.h"
#include "exerciceecoutehistoire.h"
#include "exerciceenregistre.h"
#include "exerciceimagesenordre.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloetiquettesv1/vireloetiquettesv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>

void DunmarshLauncher::showFrenchHelp()
{
    QWidget owner;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Aide"),
                    QStringLiteral("Vous pourrez lancer ce logiciel avec les options suivantes:\n"
                                   "    \n"
                                   "    --help -> cette aide\n"
                                   "    \n"
                                   "    --exercice=type exercice -> lance directement un exercice, choisissez ExerciceImagesEnOrdre, ExerciceAssocieTexte, ExerciceEnregistre ou ExerciceEcouteHistoire\n"
                                   "    \n"
                                   "    --module=nom module -> indiquez son chemin absolu\n"
                                   "    \n"
                                   "    --fond=image de fond -> indiquez son chemin absolu\n"
                                   "    \n"
                                   "    --options=option souhaitée -> actuellement, la seule option disponible est texteimagesenordre=trueOUfalse selon que vous voulez afficher ou pas le texte sous les images dans ExerciceImagesEnOrdre\n"
                                   "    "),
                    QMessageBox::Ok, &owner);
    box.exec();
}

namespace {

VireloMessageBoxV1 *showProblem(const QString &text, QWidget *view, bool closesView)
{
    VireloMessageBoxV1 *box = VireloMessageBoxV1::showMessage(text, view, QObject::tr("Problème !!"), true);
    if (closesView)
        QObject::connect(box, &VireloMessageBoxV1::signalVroMessageBoxCloseOrHide, view, &QWidget::close,
                         Qt::UniqueConnection);
    return box;
}

// Each exercise declares its own exerciseExited(): the view closes when the one started ends.
template <typename Exercise>
Exercise *closingViewOnExit(Exercise *exercise, QWidget *view)
{
    QObject::connect(exercise, &Exercise::exerciseExited, view, &QWidget::close, Qt::UniqueConnection);
    return exercise;
}

// Nothing on the direct road opens a file manager: the record exercise's "Oui" saves the
// module back into the package it was opened from. The package writer keeps the previous
// file until the new one is complete and tells the pupil itself when it fails.
void saveRecordingsBack(ExerciceEnregistre *exercise, QWeakPointer<VireloFileV1> module, const QString &path)
{
    QObject::connect(exercise, &ExerciceEnregistre::signalExerciceEnregistreSaveRequested, exercise,
                     [exercise, module, path]() {
                         const QSharedPointer<VireloFileV1> package = module.toStrongRef();
                         const bool saved = package && !path.isEmpty() && package->vroFileSave(path);
                         if (!saved && (!package || package->vroFileGetLastError().isEmpty()))
                             VireloMessageBoxV1::showOverLastWindow(
                                     QObject::tr("Problème !!"),
                                     QObject::tr("Le module ne peut pas être sauvegardé : tes enregistrements restent dans l'exercice."));
                         exercise->slotSauvegardeTerminee(saved);
                     });
}

} // namespace

QWidget *DunmarshLauncher::launch(const QStringList &arguments, QSharedPointer<VireloFileV1> &module)
{
    const DunmarshLaunchOptions options = DunmarshLaunchOptions::read(arguments);
    if (options.help()) {
        showFrenchHelp();
        return nullptr;
    }

    VireloEtiquettesV1 *view = new VireloEtiquettesV1(QPointF(), nullptr);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setGeometry(QApplication::desktop()->geometry());
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No home page fits the exercises to this view: fit their design surface (2048 x 1100)
    // to the desktop here, so that the work area and the remote control are both on screen.
    if (VireloApplicationV1 *app = vroApp())
        app->setDisplayRatio(float(qMin(view->width() / 2048.0, view->height() / 1100.0)));
    if (!options.background().isEmpty()) {
        const QPixmap background(options.background());
        if (!background.isNull())
            view->setBackgroundBrush(background.scaledToWidth(view->width(), Qt::FastTransformation));
    }

    // Lives for the rest of the run; the record exercise shares it.
    module = QSharedPointer<VireloFileV1>(new VireloFileV1(nullptr), &QObject::deleteLater);
    QPointer<VireloMessageBoxV1> openFailure;
    const bool opened = module->vroFileOpen(options.module(), QStringLiteral("zip"));
    if (!opened)
        openFailure = showProblem(QObject::tr("Impossible d'ouvrir le module..."), view, true);
    // The module being played, which the exercises' pushed logs name: the package's file
    // name without its folder and extension.
    qApp->setProperty("moduleEnCours", opened ? QFileInfo(options.module()).completeBaseName() : QString());
    const QString moduleDir = module->vroFileGetDirectory().absolutePath();

    QObject *exercise = nullptr;
    const QString name = options.exercise();
    if (name.compare(QLatin1String("ExerciceAssocieTexte"), Qt::CaseInsensitive) == 0)
        exercise = closingViewOnExit(new ExerciceAssocieTexte(view, moduleDir), view);
    else if (name.compare(QLatin1String("ExerciceEcouteHistoire"), Qt::CaseInsensitive) == 0)
        exercise = closingViewOnExit(new ExerciceEcouteHistoire(view, moduleDir), view);
    else if (name.compare(QLatin1String("ExerciceEnregistre"), Qt::CaseInsensitive) == 0) {
        auto *enregistre = closingViewOnExit(new ExerciceEnregistre(view, moduleDir, module), view);
        if (opened)
            saveRecordingsBack(enregistre, module, QFileInfo(options.module()).absoluteFilePath());
        exercise = enregistre;
    }
    else if (name.compare(QLatin1String("ExerciceImagesEnOrdre"), Qt::CaseInsensitive) == 0)
        exercise = closingViewOnExit(new ExerciceImagesEnOrdre(options.textsUnderPictures(), view, moduleDir),
                                     view);

    if (!exercise)
        showProblem(QObject::tr("Impossible de lancer l'exercice spécifié..."), view, false);

    // The exercise's widgets come after the box: keep the box in front of them.
    if (openFailure)
        openFailure->raise();

    qDebug() << module->vroFileGetFileInfo(0).absoluteFilePath();
    view->show();
    return view;
}

