#include "vireloexercicev1.h"

#include "vireloexercicepicturesv1.h"
#include "vireloexercicewidgetairedetravailv1.h"
#include "vireloexercicewidgetmessagev1.h"
#include "vireloexercicewidgettelecommandev1.h"

#include "virelomessageboxv1/virelomessageboxv1.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QThreadPool>
#include <QtGlobal>

namespace {

const QStringList &headNames()
{
    static const QStringList names { QStringLiteral("tresbien"), QStringLiteral("bien"), QStringLiteral("moyen"),
                                     QStringLiteral("mal"), QStringLiteral("attente"), QStringLiteral("rien") };
    return names;
}

} // namespace

QRandomGenerator &VireloExerciceV1::vroRandom()
{
    static QRandomGenerator generator;
    return generator;
}

void VireloExerciceV1::vroSeedRandom()
{
    vroRandom().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xffff));
}

struct VireloExerciceV1::Frame {
    VireloExerciceWidgetAireDeTravailV1 *aireDeTravail = nullptr;
    VireloExerciceWidgetTelecommandeV1 *telecommande = nullptr;
    VireloExerciceWidgetMessageV1 *message = nullptr;
};

namespace {

// The frame built ahead in a host and not taken yet (GUI thread only).
struct PreparedFrame {
    QPointer<QWidget> host;
    QPointer<VireloExerciceWidgetAireDeTravailV1> aireDeTravail;
    QPointer<VireloExerciceWidgetTelecommandeV1> telecommande;
    QPointer<VireloExerciceWidgetMessageV1> message;
};

PreparedFrame &preparedFrame()
{
    static PreparedFrame frame;
    return frame;
}

// The work area's large background is the longest of the frame's pictures to decode: the
// work area takes it once the rest of the frame is made, and a frame built ahead takes it
// only when its exercise takes the frame, after the module's opening.
void giveDefaultBackground(VireloExerciceWidgetAireDeTravailV1 *aireDeTravail)
{
    aireDeTravail->setImageFond(
            VireloExercicePicturesV1::vroPixmapOutOfCache(VireloExerciceWidgetAireDeTravailV1::vroDefaultBackground()));
}

} // namespace

VireloExerciceV1::Frame VireloExerciceV1::makeFrame(QWidget *parent)
{
    Frame frame;
    frame.aireDeTravail = new VireloExerciceWidgetAireDeTravailV1(parent, true);
    frame.telecommande = new VireloExerciceWidgetTelecommandeV1(parent);
    frame.message = new VireloExerciceWidgetMessageV1(parent);

    frame.aireDeTravail->hide();
    frame.telecommande->hide();
    frame.message->hide();

    if (auto *view = frame.aireDeTravail->findChild<QGraphicsView *>(QStringLiteral("gvPrincipale"))) {
        view->setCacheMode(QGraphicsView::CacheBackground);
        view->setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing, true);
    }
    return frame;
}

void VireloExerciceV1::vroPrepareFrame(QWidget *parent)
{
    PreparedFrame &prepared = preparedFrame();
    if (!parent || (prepared.host && prepared.aireDeTravail && prepared.telecommande && prepared.message))
        return;
    const Frame frame = makeFrame(parent);
    prepared.host = parent;
    prepared.aireDeTravail = frame.aireDeTravail;
    prepared.telecommande = frame.telecommande;
    prepared.message = frame.message;
}

void VireloExerciceV1::vroPrepareSessionBus()
{
    static bool started = false;
    if (started || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    started = true;
    // The connection is the process's one session connection, whoever asks first; a thread
    // asking while it is being made waits for it.
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

VireloExerciceV1::VireloExerciceV1(QWidget *parent)
    : QObject(parent)
    , VireloExerciceCommonV1(this)
{
    vroSeedRandom();
    setObjectName(QStringLiteral("VireloExerciceV1"));
    setProperty("VireloType", QStringLiteral("VireloExerciceV1"));
    m_niveauStyle = QStringLiteral("chiffres");

    // Built ahead in this very host, whole: taken as they are (the work area then takes its
    // background, below).
    PreparedFrame &prepared = preparedFrame();
    if (parent && prepared.host == parent && prepared.aireDeTravail && prepared.telecommande && prepared.message) {
        m_aireDeTravail = prepared.aireDeTravail;
        m_telecommande = prepared.telecommande;
        m_message = prepared.message;
        prepared = PreparedFrame();
        // Listed after the exercise among the host's children, as when the exercise builds
        // them: a host deletes its children in that order, the exercise (which deletes them
        // itself, and whose kinds still reach them as they go) before its widgets. Raised in
        // their own order, they stack as they were built.
        m_aireDeTravail->raise();
        m_telecommande->raise();
        m_message->raise();
    } else {
        const Frame frame = makeFrame(parent);
        m_aireDeTravail = frame.aireDeTravail;
        m_telecommande = frame.telecommande;
        m_message = frame.message;
    }
    giveDefaultBackground(m_aireDeTravail);
    m_langue = QStringLiteral("fre");
}

VireloExerciceV1::~VireloExerciceV1()
{
    delete m_message;
    delete m_aireDeTravail;
    delete m_telecommande;
}

void VireloExerciceV1::setVroLevel(const QString &level)
{
    VireloExerciceCommonV1::setVroLevel(level);
    m_telecommande->setNiveauEnCours(level);
}

void VireloExerciceV1::setVroNbTotalQuestions(int total)
{
    VireloExerciceCommonV1::setVroNbTotalQuestions(total);
}

void VireloExerciceV1::setVroThemeTeteTelecommande(QString)
{
    // Withdrawn long ago; a caller left behind must not take the whole program down.
    qWarning() << "DEPRECATED VireloExerciceV1::setVroThemeTeteTelecommande: the call is ignored";
}

void VireloExerciceV1::setVroTeteTelecommande(QString head)
{
    if (head.trimmed().isEmpty() || !headNames().contains(head))
        return;
    m_telecommande->setTete(head);
}

double VireloExerciceV1::vroEvaluer(int count, int total)
{
    if (total == 0)
        return -1;
    QSettings settings(QStringLiteral(":/vireloexercicev1/conf/vireloexercicev1.conf"), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("seuils"));
    const int tresBien = settings.value(QStringLiteral("seuilTresBien"), 10).toInt();
    const int bien = settings.value(QStringLiteral("seuilBien"), 30).toInt();
    const int moyen = settings.value(QStringLiteral("seuilMoyen"), 60).toInt();
    settings.endGroup();

    const double percentage = static_cast<double>(count) / static_cast<double>(total) * 100.0;
    vro::VRO_EVAL code = vro::EvalMal;
    if (percentage <= tresBien)
        code = vro::EvalTresBien;
    else if (percentage <= bien)
        code = vro::EvalBien;
    else if (percentage <= moyen)
        code = vro::EvalMoyen;
    setVroTeteTelecommande(vro::evaluationName(code));
    setVroEvaluation(code);
    return percentage;
}

void VireloExerciceV1::setVroNiveauStyle(QString style)
{
    m_niveauStyle = style;
}

void VireloExerciceV1::vroAfficheExerciceAbsent(QString kind, QWidget *parent)
{
    auto *box = new VireloMessageBoxV1(tr("Exercice absent du module"),
                                       tr("Ce module ne contient aucun exercice de type <i>%1</i>").arg(kind), true,
                                       parent);
    box->show();
}

void VireloExerciceV1::slotVroFermerExercice()
{
    // Fermer of the quit pop-up: the remote control hides the pop-up and asks the machine to
    // end the exercise.
    QMetaObject::invokeMethod(m_telecommande, "on_btnQuitterRetourMenuPrincipal_clicked");
}
