#include "dunmarshlauncher.h"

#include "dunmarshlaunchoptions.h"
#include "exerciceassocietexte.h"
#include "exerciceecoutehistoire.h"
#include "exerciceenregistre.h"
#include "exerciceimagesenordre.h"
#include "vireloetiquettesv1/vireloetiquettesv1.h"
#include "vireloexercicev1/vireloafterfirstframev1.h"
#include "vireloexercicev1/vireloexercicepicturesv1.h"
#include "vireloexercicev1/vireloexercicev1.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomultimediav1/virelomultimediasettingsv1.h"
#include "virelomultimediav1/virelosounddevicelistingv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloscreenv1/virelowindowbufferv1.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>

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

// The boxes the exercise opened as windows of their own while it was being built (it does so
// when it refuses the module).
QList<VireloMessageBoxV1 *> boxesApart(const QWidgetList &windowsBefore)
{
    QList<VireloMessageBoxV1 *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<VireloMessageBoxV1 *>(window); box && !windowsBefore.contains(window))
            boxes << box;
    return boxes;
}

// The one of them still shown; none when there is no such box.
VireloMessageBoxV1 *complaintApart(const QWidgetList &windowsBefore)
{
    for (VireloMessageBoxV1 *box : boxesApart(windowsBefore))
        if (box->isVisible())
            return box;
    return nullptr;
}

// Each exercise declares its own exerciseExited(): the view closes when the one started ends.
// An exercise that gives up at once would otherwise take the program away, before the pupil
// could read why:
// - while the box telling that the module could not be opened stands, the view lives as long
//   as it does;
// - an exercise that refuses the module tells why in a box of its own, a window apart that
//   does not keep the program running: that box is brought in front of the view, and the view
//   closes once it is closed.
template <typename Exercise>
Exercise *closingViewOnExit(Exercise *exercise, QWidget *view, const QPointer<VireloMessageBoxV1> &openFailure,
                            const QWidgetList &windowsBefore)
{
    const bool openFailed = openFailure;
    QObject::connect(exercise, &Exercise::exerciseExited, view, [view, openFailed, openFailure, windowsBefore]() {
        if (openFailed) {
            if (!openFailure)
                view->close();
            return;
        }
        if (VireloMessageBoxV1 *complaint = complaintApart(windowsBefore)) {
            QObject::connect(complaint, &VireloMessageBoxV1::signalVroMessageBoxCloseOrHide, view, &QWidget::close,
                             Qt::UniqueConnection);
            QObject::connect(complaint, &QObject::destroyed, view, &QWidget::close, Qt::UniqueConnection);
            // Once the view is up: the exercise may give up before the view is first shown.
            QTimer::singleShot(0, complaint, [complaint] {
                complaint->raise();
                complaint->activateWindow();
            });
            return;
        }
        view->close();
    });
    return exercise;
}

// The box telling that the module could not be opened says all there is to say: the
// exercise, built on the empty folder, complains of it in boxes of its own (over the view,
// or in windows of their own that would hold the keyboard and mouse) which would stand
// half-hidden behind it. They are put out of sight; those in windows of their own go.
void leaveOnlyTheOpenFailure(QWidget *view, VireloMessageBoxV1 *openFailure, const QWidgetList &windowsBefore)
{
    for (VireloMessageBoxV1 *box : view->findChildren<VireloMessageBoxV1 *>())
        if (box != openFailure)
            box->hide();
    for (VireloMessageBoxV1 *box : boxesApart(windowsBefore)) {
        box->hide();
        box->deleteLater();
    }
}

// True for a package that is not the pupil's to replace: one shipped in the program's own
// "data" folder, or one this user cannot write.
bool isShippedOrReadOnly(const QString &path)
{
    const QFileInfo package(path);
    const QString canonical = package.canonicalFilePath();
    const QStringList shippedFolders = { QDir::currentPath() + QStringLiteral("/data"),
                                         QCoreApplication::applicationDirPath() + QStringLiteral("/data"),
                                         QCoreApplication::applicationDirPath() + QStringLiteral("/../data") };
    for (const QString &folder : shippedFolders) {
        const QString shipped = QFileInfo(folder).canonicalFilePath();
        if (!shipped.isEmpty() && !canonical.isEmpty() && canonical.startsWith(shipped + QLatin1Char('/')))
            return true;
    }
    // The package writer puts the new package beside the old one, then renames it over it.
    return (package.exists() && !package.isWritable()) || !QFileInfo(package.absolutePath()).isWritable();
}

void saveInto(ExerciceEnregistre *exercise, QSharedPointer<VireloFileV1> package, const QString &target)
{
    const bool saved = package->vroFileSave(target);
    if (!saved && package->vroFileGetLastError().isEmpty())
        VireloMessageBoxV1::showOverLastWindow(
                QObject::tr("Problème !!"),
                QObject::tr("Le module ne peut pas être sauvegardé : tes enregistrements restent dans l'exercice."));
    exercise->slotSauvegardeTerminee(saved, saved ? QFileInfo(package->fileName).absoluteFilePath() : QString());
}

// Nothing on the direct road opens a file manager: the record exercise's "Oui" saves the
// module back into the package it was opened from. A shipped package (or one the user
// cannot write) is never replaced: the pupil's copy goes to the local box under the
// package's name, asking first when it would replace a file there. The package writer keeps
// the previous file until the new one is complete and tells the pupil itself when it fails.
void saveRecordingsBack(ExerciceEnregistre *exercise, QWeakPointer<VireloFileV1> module, const QString &path,
                        QWidget *view)
{
    QObject::connect(exercise, &ExerciceEnregistre::signalExerciceEnregistreSaveRequested, exercise,
                     [exercise, module, path, view]() {
                         const QSharedPointer<VireloFileV1> package = module.toStrongRef();
                         if (!package || path.isEmpty()) {
                             VireloMessageBoxV1::showOverLastWindow(
                                     QObject::tr("Problème !!"),
                                     QObject::tr("Le module ne peut pas être sauvegardé : tes enregistrements restent dans l'exercice."));
                             exercise->slotSauvegardeTerminee(false);
                             return;
                         }
                         if (!isShippedOrReadOnly(path)) {
                             saveInto(exercise, package, path);
                             return;
                         }
                         const QString box = VireloBoxFileManagerV1::vroLocalBoxPath();
                         QDir().mkpath(box);
                         const QString target = box + QLatin1Char('/') + QFileInfo(path).completeBaseName()
                                 + QStringLiteral(".vro");
                         if (!QFileInfo::exists(target)) {
                             saveInto(exercise, package, target);
                             return;
                         }
                         auto *question = new VireloMessageBoxV1(
                                 QObject::tr("Enregistre-toi !"),
                                 QObject::tr("Ta boîte contient déjà le module %1.\nVeux-tu le remplacer ?")
                                         .arg(QFileInfo(target).completeBaseName()),
                                 true, view);
                         question->setMode(VireloMessageBoxV1::vroYesNoButton);
                         QObject::connect(question, &VireloMessageBoxV1::signalVroMessageBoxYES, exercise,
                                          [exercise, module, target]() {
                                              if (const QSharedPointer<VireloFileV1> p = module.toStrongRef())
                                                  saveInto(exercise, p, target);
                                              else
                                                  exercise->slotSauvegardeTerminee(false);
                                          });
                         QObject::connect(question, &VireloMessageBoxV1::signalVroMessageBoxNO, exercise,
                                          [exercise]() { exercise->slotSauvegardeTerminee(false); });
                         question->show();
                         question->raise();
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
    // Made at start where the program prepared the direct road; here at the latest.
    VireloExerciceV1::vroPrepareSessionBus();
    const QStringList exercises = { QStringLiteral("ExerciceAssocieTexte"), QStringLiteral("ExerciceEcouteHistoire"),
                                    QStringLiteral("ExerciceEnregistre"), QStringLiteral("ExerciceImagesEnOrdre") };
    const bool knownExercise = exercises.contains(options.exercise(), Qt::CaseInsensitive);
    // The module unpacks on a worker while the view and the exercise's frame are built. Its
    // thread is made first: a thread made while another one loads a library waits for that
    // load to end, and the survey below loads ALSA.
    if (!options.module().isEmpty())
        VireloFileV1::vroFilePrepareOpen(options.module());
    // The output devices are chosen once the view's first frame is on the screen: choosing
    // them loads Qt's sound back ends (and connects to the sound server when there is one),
    // which the first frame does not need. Its instruction player shows its output toggle
    // as without head-phones until then. ALSA's survey of its devices, the dearest part of
    // the choice, is taken on a worker meanwhile, and answers when Qt's back end asks.
    const QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    std::shared_ptr<VireloSoundDeviceListingV1> deviceListing;
    if (knownExercise && settings && !settings->outputDevicesChosen()) {
        deviceListing = std::make_shared<VireloSoundDeviceListingV1>(VireloSoundDeviceListingV1::SurveyAhead);
        settings->vroPutOffOutputs();
    }
    // The exercise's frame pictures decode on worker threads meanwhile.
    VireloExercicePicturesV1::vroPrepare();

    VireloEtiquettesV1 *view = new VireloEtiquettesV1(QPointF(), nullptr);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setGeometry(QApplication::desktop()->geometry());
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No home page fits the exercises to this view: fit their design surface (2048 x 1100)
    // to the desktop here, so that the work area and the remote control are both on screen.
    VireloProgramValuesV1::vroSetDisplayRatio(VireloExercicePicturesV1::vroDirectLaunchRatio(view->size()));
    if (!options.background().isEmpty()) {
        const QPixmap background(options.background());
        if (!background.isNull())
            view->setBackgroundBrush(background.scaledToWidth(view->width(), Qt::FastTransformation));
    }

    // The exercise's frame (work area, remote control, message pop-up) needs no module: it is
    // built while the module unpacks, and the exercise takes it.
    if (knownExercise)
        VireloExerciceV1::vroPrepareFrame(view);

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

    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    QObject *exercise = nullptr;
    const QString name = options.exercise();
    if (name.compare(QLatin1String("ExerciceAssocieTexte"), Qt::CaseInsensitive) == 0)
        exercise = closingViewOnExit(new ExerciceAssocieTexte(view, moduleDir), view, openFailure, windowsBefore);
    else if (name.compare(QLatin1String("ExerciceEcouteHistoire"), Qt::CaseInsensitive) == 0)
        exercise = closingViewOnExit(new ExerciceEcouteHistoire(view, moduleDir), view, openFailure, windowsBefore);
    else if (name.compare(QLatin1String("ExerciceEnregistre"), Qt::CaseInsensitive) == 0) {
        auto *enregistre =
                closingViewOnExit(new ExerciceEnregistre(view, moduleDir, module), view, openFailure, windowsBefore);
        if (opened)
            saveRecordingsBack(enregistre, module, QFileInfo(options.module()).absoluteFilePath(), view);
        exercise = enregistre;
    }
    else if (name.compare(QLatin1String("ExerciceImagesEnOrdre"), Qt::CaseInsensitive) == 0)
        exercise = closingViewOnExit(new ExerciceImagesEnOrdre(options.textsUnderPictures(), view, moduleDir),
                                     view, openFailure, windowsBefore);

    if (openFailure)
        leaveOnlyTheOpenFailure(view, openFailure, windowsBefore);

    // Nothing else can be done in this view (it has no way to be closed of its own): closing
    // the box ends the program.
    if (!exercise)
        showProblem(QObject::tr("Impossible de lancer l'exercice spécifié..."), view, true);

    // The exercise's widgets come after the box: keep the box in front of them.
    if (openFailure)
        openFailure->raise();

    qDebug() << module->vroFileGetFileInfo(0).absoluteFilePath();
    view->show();
    // The exercise's first states are entered before the view's first paint: its buffer's
    // memory comes in meanwhile.
    vroPrepareWindowBuffer(view);
    if (deviceListing) {
        // The listing ends with the choice: later listings survey ALSA afresh.
        VireloMultiMediaSettingsV1 *outputs = settings.data();
        VireloAfterFirstFrameV1::vroRun(view, outputs, [outputs, deviceListing]() mutable {
            outputs->currentOutputDevice();
            deviceListing.reset();
        });
    }
    return view;
}

