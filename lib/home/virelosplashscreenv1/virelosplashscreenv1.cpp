#include "virelosplashscreenv1.h"

#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelofontconfigv1/virelofontconfigv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloplainpngv1/vireloplainpngv1.h"
#include "vireloscreenv1/vireloscreenv1.h"

#include <QApplication>
#include <QRegion>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <QWaitCondition>

#include <cmath>

namespace {
const QString kImage = QStringLiteral(":/virelosplashscreenv1/splashscreen");
const QString kReglages = QStringLiteral(":/virelosplashscreenv1/conf");
const int kLimiteChargement = 10000;
const int kIntervalleMessage = 1000;
const int kLargeurTexteBouton = 299;
const QString kRevision = QStringLiteral("~revno297");
// How long the picture's worker waits for the application object before giving up.
const unsigned long kAttenteDepart = 30000;

VireloNetworkAccessManagerV1 *reseau()
{
    return VireloNetworkAccessManagerV1::vroShared();
}

VireloIdentitesV1 *identite()
{
    return VireloIdentitesV1::vroShared();
}

// The picture is a PNG: naming its format, and not asking for its contents to be recognised,
// keeps the reader from loading every image plugin to ask whether one of them reads it
// instead. The pixels are those of Qt's own PNG reader, the one that recognised it by its
// contents.
QImage lireImage()
{
    QImageReader lecteur(kImage, "png");
    lecteur.setAutoDetectImageFormat(false);
    return lecteur.read();
}

// The window's shape: every pixel of the picture that is not wholly transparent, the region
// the pixmap's own mask gives, built from the image (a worker can build it) band by band:
// each band a run of rows with the same spans, in the form the region keeps it.
QRegion formeDe(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return QRegion();
    const QImage pixels = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
            ? image
            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVector<QRect> rectangles;
    QVector<QPair<int, int>> bande;
    QVector<QPair<int, int>> ligne;
    int debutBande = 0;
    const auto fermerBande = [&](int fin) {
        for (const QPair<int, int> &span : qAsConst(bande))
            rectangles.append(QRect(QPoint(span.first, debutBande), QPoint(span.second, fin - 1)));
    };
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *point = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        ligne.clear();
        for (int x = 0; x < pixels.width();) {
            if (qAlpha(point[x]) == 0) {
                ++x;
                continue;
            }
            const int debut = x;
            while (x < pixels.width() && qAlpha(point[x]) != 0)
                ++x;
            ligne.append(qMakePair(debut, x - 1));
        }
        if (y > 0 && ligne == bande)
            continue;
        fermerBande(y);
        bande = ligne;
        debutBande = y;
    }
    fermerBande(pixels.height());
    QRegion forme;
    forme.setRects(rectangles.constData(), rectangles.size());
    return forme;
}

// The picture ready for the window: its pixels and the shape they give.
struct Image
{
    QImage pixels;
    QRegion forme;
};

// The pixmap holds premultiplied pixels: converted on the worker, the program's thread only
// wraps them. The conversion of a pixmap made on the program's thread would spread over a
// dozen new threads of the pool; on a thread of the pool it runs in one.
Image preparerImage(QImage pixels)
{
    Image image { std::move(pixels), QRegion() };
    if (image.pixels.format() == QImage::Format_ARGB32)
        image.pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    image.forme = formeDe(image.pixels);
    return image;
}

// The picture decoded on a worker while the application object and the program's first
// services are built: decoding it is the largest piece of work before the splash's first
// frame. Only the image crosses threads (QImage is safe there, QPixmap is not); the splash
// turns it into its pixmap on the program's thread. The worker decodes the picture at once
// when VireloPlainPngV1 reads it; any other picture waits for the application object, when the
// image-format plugins and the library paths are in their final state. It runs in the global
// thread pool, which the application object waits for when it ends.
class ImagePreparee
{
public:
    static ImagePreparee &instance()
    {
        static ImagePreparee image;
        return image;
    }

    static void lancer() { instance().demarrer(); }

    // Starts the workers' threads now, before the application object exists: the picture's
    // decodes at once (or, for a picture VireloPlainPngV1 does not read, waits for demarrer() and
    // decodes then, its start-up already done), the font database's is filled once demarrer()
    // is called. Starting a thread takes about as long as the last steps of the application
    // object's construction.
    void preparer()
    {
        QMutexLocker verrou(&m_verrou);
        if (m_etat != Aucune)
            return;
        m_etat = Attendue;
        QThreadPool::globalInstance()->start([this] {
            QFile fichier(kImage);
            QImage pixels = fichier.open(QIODevice::ReadOnly)
                    ? VireloPlainPngV1::read(fichier.readAll(), QImage::Format_ARGB32_Premultiplied)
                    : QImage();
            if (!pixels.isNull())
                publier(preparerImage(std::move(pixels)));
            else if (attendreDepart(true))
                publier(preparerImage(lireImage()));
        });
        // The font database, which the first text fills (fontconfig reads its configuration
        // and lists every font of the system), is filled beside the rest of the application
        // object's construction: fontconfig's own set-up at once, Qt's database once the
        // platform is up. The database guards itself: whoever asks first fills it, and the
        // others wait for it.
        // Then the session bus: Qt's X11 platform reaches it when the first window shows (its
        // accessibility bridge asks for it, and the window's show waits for the connection, or
        // for the bus's start on demand where the session has none). Connected here, the splash's
        // show finds it made. The bus is the process's one session connection either way.
        QThreadPool::globalInstance()->start([this] {
            VireloFontconfigV1::vroSetUp();
            if (!attendreDepart(false))
                return;
            QFontDatabase().families();
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                QDBusConnection::sessionBus();
        });
    }

    // The application object's platform is up.
    void demarrer()
    {
        QMutexLocker verrou(&m_verrou);
        m_lance = true;
        m_depart.wakeAll();
    }

    // The prepared picture and its shape (waiting for the worker when it is still decoding),
    // or a null image when none was prepared; a second splash decodes its own.
    Image prendre()
    {
        QMutexLocker verrou(&m_verrou);
        if (m_etat == Aucune || m_etat == Prise)
            return Image();
        m_lance = true;
        m_depart.wakeAll();
        while (m_etat == Attendue)
            m_prete.wait(&m_verrou);
        if (m_etat != Prete)
            return Image();
        m_etat = Prise;
        return std::move(m_image);
    }

private:
    // Waits for demarrer(). Never started (no application object came), the threads give up
    // rather than keep the pool, which the program waits for at its end, from ending; a
    // picture still to decode is then left to the splash.
    bool attendreDepart(bool image)
    {
        QMutexLocker verrou(&m_verrou);
        while (!m_lance)
            if (!m_depart.wait(&m_verrou, kAttenteDepart)) {
                if (image && m_etat == Attendue) {
                    m_etat = Aucune;
                    m_prete.wakeAll();
                }
                return false;
            }
        return true;
    }

    void publier(Image image)
    {
        QMutexLocker verrou(&m_verrou);
        m_image = std::move(image);
        m_etat = Prete;
        m_prete.wakeAll();
    }

    // The picture's state; m_lance once the application object's platform is up (or a
    // splash asks for the picture, which needs that object).
    enum Etat { Aucune, Attendue, Prete, Prise };
    QMutex m_verrou;
    QWaitCondition m_depart;
    QWaitCondition m_prete;
    Etat m_etat = Aucune;
    bool m_lance = false;
    Image m_image;
};
} // namespace

void VireloSplashScreenV1::vroPreparePicture()
{
    // Decoding starts with the application object's construction once its platform is up
    // (at once when the object exists already).
    ImagePreparee::instance().preparer();
    qAddPreRoutine(&ImagePreparee::lancer);
}

VireloSplashScreenV1::VireloSplashScreenV1(QWidget *parent, bool identification, Qt::WindowStates etat)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , btnAuthenticated(nullptr)
    , btnAnonymous(nullptr)
    , m_avatar(new QLabel(this))
    , m_etatFenetre(etat)
    , m_alignement(0)
    , m_identification(identification)
    , m_chargementTermine(false)
    , m_dispositionCentree(false)
    , m_dureeChargement(0)
    , m_timer(nullptr)
    , m_progression(0)
    , m_choixRelaye(false)
{
    m_avatar->hide();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    QTimer::singleShot(kLimiteChargement, this, &VireloSplashScreenV1::slotFinChargement);
    suivreIdentite();

    m_police = QFont(QApplication::font().family(), 22, QFont::DemiBold, false);
    m_police.setLetterSpacing(QFont::AbsoluteSpacing, -1);

    setAttribute(Qt::WA_TranslucentBackground);

    // The version's place and font, read once: the resource does not change.
    QSettings reglages(kReglages, QSettings::IniFormat);
    reglages.setIniCodec("UTF-8");
    m_versionTaille = reglages.value(QStringLiteral("pointsize"), 20).toInt();
    m_versionFamille = reglages.value(QStringLiteral("family"), QStringLiteral("Liberation Sans")).toString();
    m_versionEspacement = reglages.value(QStringLiteral("percentagespacing"), 100).toDouble();
    m_versionCouleur = QColor(reglages.value(QStringLiteral("color"), QStringLiteral("#000000")).toString());
    m_versionPosition = QPoint(reglages.value(QStringLiteral("abscissa"), 100).toInt(),
                               reglages.value(QStringLiteral("ordinate"), 50).toInt());
    // The fonts of the first paint are looked up now, while the picture may still be
    // decoding on its worker.
    QFontMetrics(policeVersion()).height();
    QFontMetrics(font()).height();

    Image image = ImagePreparee::instance().prendre();
    if (image.pixels.isNull()) {
        image.pixels = lireImage();
        image.forme = formeDe(image.pixels);
    }
    m_pixmap = QPixmap::fromImage(std::move(image.pixels));
    setFixedSize(m_pixmap.size());
    setMask(image.forme);
    vroCenterWidgetOnScreen(this);

    setStyleSheet(QStringLiteral("QPushButton{border-radius:10px;}"));
    setWindowTitle(QCoreApplication::applicationName());
    connect(this, &VireloSplashScreenV1::signalSessionAuthenticated, this, &VireloSplashScreenV1::finish,
            Qt::UniqueConnection);
}

VireloSplashScreenV1::~VireloSplashScreenV1() = default;

void VireloSplashScreenV1::suivreIdentite()
{
    if (VireloIdentitesV1 *id = identite())
        connect(id, &VireloIdentitesV1::signalLoaded, this, &VireloSplashScreenV1::slotFinChargement,
                Qt::UniqueConnection);
}

void VireloSplashScreenV1::setDureeChargement(int ms)
{
    // A program whose network services come up once the splash is on the screen has its
    // identities only now.
    suivreIdentite();
    m_dureeChargement = ms;
    QTimer::singleShot(ms, this, &VireloSplashScreenV1::slotFinChargement);
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &VireloSplashScreenV1::updateLoadingMessage);
    }
    m_timer->start(kIntervalleMessage);
}

void VireloSplashScreenV1::setMainWindow(QWidget *w)
{
    m_mainWindow = w;
    m_choixRelaye = w && w->metaObject()->indexOfSlot("slotSessionAuthenticated(bool)") >= 0;
    if (m_choixRelaye)
        connect(this, SIGNAL(signalSessionAuthenticated(bool)), w, SLOT(slotSessionAuthenticated(bool)),
                Qt::UniqueConnection);
}

void VireloSplashScreenV1::setDispositionCentree(bool centree)
{
    m_dispositionCentree = centree;
}

void VireloSplashScreenV1::showMessage(QString message, int alignement, QColor couleur)
{
    m_message = message;
    m_alignement = alignement;
    m_couleurMessage = couleur;
    repaint();
}

void VireloSplashScreenV1::clearMessage()
{
    m_message.clear();
    repaint();
}

void VireloSplashScreenV1::show()
{
    QWidget::show();
}

void VireloSplashScreenV1::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixmap);
    if (!m_dispositionCentree) {
        const QFont ancienne = painter.font();
        painter.setFont(policeVersion());
        painter.setPen(m_versionCouleur);
        QString version = QCoreApplication::applicationVersion();
        const int point = version.lastIndexOf(QLatin1Char('.'));
        if (point >= 0)
            version = version.left(point);
        painter.drawText(QRect(m_versionPosition, QSize(220, 80)), version, QTextOption());
        painter.setFont(ancienne);
    }
    painter.setPen(m_couleurMessage);
    painter.setFont(font());
    painter.drawText(QRect(0, 5, width() - 10, height() - 10), m_alignement, m_message);
}

QFont VireloSplashScreenV1::policeVersion() const
{
    QFont police(QApplication::font());
    police.setPointSize(m_versionTaille);
    police.setWeight(QFont::Bold);
    police.setFamily(m_versionFamille);
    police.setLetterSpacing(QFont::PercentageSpacing, m_versionEspacement);
    return police;
}

void VireloSplashScreenV1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Closed before anything was chosen: the main window would stay hidden and the
    // program run on with no window at all. The program ends instead.
    if (!m_choixFait && m_mainWindow && !m_mainWindow->isVisible())
        emit signalVroSplashScreenClosedWithoutChoice();
    deleteLater();
}

void VireloSplashScreenV1::updateLoadingMessage()
{
    if (m_dureeChargement > 0 && m_timer)
        m_progression += double(m_timer->interval()) / double(m_dureeChargement) * 100.0;
    else
        m_progression = 101;
    const int alignement = Qt::AlignHCenter | Qt::AlignBottom;
    if (m_progression <= 100) {
        showMessage(QObject::tr("Chargement en cours, merci de patienter ... %1%")
                        .arg(int(std::ceil(m_progression))),
                    alignement, Qt::black);
    } else {
        if (m_timer)
            m_timer->stop();
        showMessage(QObject::tr("Chargement terminé.")
                        + QObject::tr(" Version : %1").arg(QCoreApplication::applicationVersion()) + kRevision,
                    alignement, Qt::black);
    }
}

void VireloSplashScreenV1::slotFinChargement()
{
    if (m_chargementTermine)
        return;
    m_chargementTermine = true;
    finish();
}

bool VireloSplashScreenV1::estAuthentifie() const
{
    const VireloNetworkAccessManagerV1 *nam = reseau();
    return nam && nam->vroGetSSOStatus() == 1;
}

void VireloSplashScreenV1::finish()
{
    emit signalVroSplashScreenLaunched();
    if (!m_identification) {
        m_choixFait = true;
        if (m_mainWindow) {
            m_mainWindow->show();
            m_mainWindow->setWindowState(m_etatFenetre);
        }
        close();
        return;
    }
    offrirLeChoix();
}

void VireloSplashScreenV1::offrirLeChoix()
{
    btnAuthenticated = new VireloFlatBoutonV1(this);
    btnAuthenticated->stackUnder(m_avatar);
    connect(btnAuthenticated, &VireloFlatBoutonV1::signalSurvolIn, this, &VireloSplashScreenV1::slotGrandAvatar,
            Qt::UniqueConnection);
    connect(btnAuthenticated, &VireloFlatBoutonV1::signalSurvolOut, this, &VireloSplashScreenV1::slotPetitAvatar,
            Qt::UniqueConnection);
    btnAuthenticated->setObjectName(QStringLiteral("btnAuthenticated"));
    btnAuthenticated->setCouleursTexte(QColor(QStringLiteral("#ecf2f4")), Qt::white, Qt::white, Qt::lightGray);
    btnAuthenticated->setTextePaddingRight(15);

    if (estAuthentifie()) {
        const VireloIdentitesV1 *id = identite();
        const QString prenom = id ? id->vroGetPrenom() : QString();
        const QString nom = id ? id->vroGetNom() : QString();
        QString texte;
        if (!prenom.isEmpty())
            texte = nom.isEmpty() ? prenom : prenom + QLatin1Char(' ') + nom;
        else
            texte = reseau()->vroGetLogin().section(QLatin1Char('@'), 0, 0);
        btnAuthenticated->setText(texte);
        btnAuthenticated->setIcones(QStringLiteral(":/button/id"), QStringLiteral(":/button/id-over"),
                                    QStringLiteral(":/button/id-pressed"), QString());
        placerAvatar(56, 482, 210);
        m_avatar->show();
        slotPetitAvatar();
    } else {
        btnAuthenticated->setEnabled(true);
        btnAuthenticated->setText(tr("Authentification"));
        btnAuthenticated->setIcones(QStringLiteral(":/button/authenticate"), QStringLiteral(":/button/authenticate-over"),
                                    QStringLiteral(":/button/authenticate-pressed"), QString());
    }

    // The text fits in 299 pixels: the font shrinks one point at a time, at least once.
    QFont police(m_police);
    do {
        police.setPointSize(police.pointSize() - 1);
    } while (police.pointSize() > 1 && QFontMetrics(police).horizontalAdvance(btnAuthenticated->text()) > kLargeurTexteBouton);
    m_police = police;
    btnAuthenticated->setFont(m_police);
    btnAuthenticated->setFixedSize(QPixmap(QStringLiteral(":/button/authenticate")).size());

    const QColor fondNormal(QStringLiteral("#99d2ff"));
    const QColor fondPresse(QStringLiteral("#328aec"));
    if (!m_dispositionCentree) {
        btnAuthenticated->move(482, 210);
        btnAuthenticated->setTexteAlignement(Qt::AlignRight);
    } else {
        btnAuthenticated->move((width() - btnAuthenticated->width()) / 2, 155);
        btnAuthenticated->setCouleursFond(fondNormal, fondNormal, fondPresse, Qt::lightGray);
        btnAuthenticated->setTexteAlignement(Qt::AlignLeft);
        btnAuthenticated->setTextePaddingLeft(120);
    }
    btnAuthenticated->show();

    btnAnonymous = new VireloFlatBoutonV1(this);
    btnAnonymous->setObjectName(QStringLiteral("btnAnonymous"));
    btnAnonymous->setFont(m_police);
    btnAnonymous->setCouleursTexte(QColor(QStringLiteral("#ecf2f4")), Qt::white, Qt::white, Qt::lightGray);
    btnAnonymous->setTexteAlignement(Qt::AlignRight);
    btnAnonymous->setText(tr("Anonyme"));
    btnAnonymous->setIcones(QStringLiteral(":/button/anonymous"), QStringLiteral(":/button/anonymous-over"),
                            QStringLiteral(":/button/anonymous-pressed"), QString());
    btnAnonymous->setFixedSize(QPixmap(QStringLiteral(":/button/anonymous")).size());
    if (!m_dispositionCentree) {
        btnAnonymous->move(482, 215 + btnAuthenticated->height());
        btnAnonymous->setTextePaddingRight(15);
    } else {
        btnAnonymous->move((width() - btnAnonymous->width()) / 2, 195 + btnAuthenticated->height());
        btnAnonymous->setCouleursFond(fondNormal, fondNormal, fondPresse, Qt::lightGray);
        btnAnonymous->setTexteAlignement(Qt::AlignLeft);
        btnAnonymous->setTextePaddingLeft(120);
        btnAnonymous->show();
        btnAnonymous->applyStyleSheet(btnAnonymous->styleSheet().replace(
            QStringLiteral("border: none"), QStringLiteral("border: 6px solid red;border-radius:5px")));
    }
    btnAnonymous->show();
    btnAnonymous->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    btnAuthenticated->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));

    QMetaObject::connectSlotsByName(this);
    m_identification = false;
    // The shortcuts need the keyboard: without a window manager nothing else gives it.
    raise();
    activateWindow();
    repaint();
}

void VireloSplashScreenV1::on_btnAuthenticated_clicked()
{
    m_choixFait = true;
    setEnabled(false);
    const bool fenetre = m_mainWindow && m_choixRelaye;
    emit signalSessionAuthenticated(true);
    // The main window signs in when it takes the choice; asking here as well would send a
    // second sign-on request for the one click.
    if (!fenetre)
        if (VireloNetworkAccessManagerV1 *nam = reseau())
            nam->vroSSOLogin();
    if (m_mainWindow)
        m_mainWindow->setWindowState(m_etatFenetre);
}

void VireloSplashScreenV1::on_btnAnonymous_clicked()
{
    m_choixFait = true;
    setEnabled(false);
    emit signalSessionAuthenticated(false);
    if (m_mainWindow)
        m_mainWindow->setWindowState(m_etatFenetre);
}

void VireloSplashScreenV1::slotChangeLogin()
{
    if (VireloNetworkAccessManagerV1 *nam = reseau()) {
        nam->vroSSOLogout();
        nam->vroSSOLogin();
    }
    finish();
}

void VireloSplashScreenV1::slotAfficheIdentite()
{
}

void VireloSplashScreenV1::placerAvatar(int largeur, int x, int y)
{
    const VireloIdentitesV1 *id = identite();
    const QPixmap avatar = id ? id->vroGetAvatar() : QPixmap();
    if (!avatar.isNull())
        m_avatar->setPixmap(avatar.scaledToWidth(largeur, Qt::SmoothTransformation));
    m_avatar->resize(largeur, largeur);
    m_avatar->move(x, y);
}

void VireloSplashScreenV1::slotGrandAvatar()
{
    if (!estAuthentifie())
        return;
    m_avatar->setStyleSheet(QStringLiteral("QLabel { background-color : transparent; }"));
    if (m_dispositionCentree)
        placerAvatar(70, 219, 156);
    else
        placerAvatar(60, 520, 209);
}

void VireloSplashScreenV1::slotPetitAvatar()
{
    if (!estAuthentifie())
        return;
    if (m_dispositionCentree)
        placerAvatar(64, 222, 159);
    else
        placerAvatar(54, 523, 213);
}
