#include "vireloexercicewidgettelecommandev1.h"
#include "ui_vireloexercicewidgettelecommandev1.h"
#include "vireloexercicepicturesv1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloexercicedimensionsv1.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPair>
#include <QVector>
#include <QtMath>

#include <cmath>

namespace {

const char kConfiguration[] = ":/vireloexercicev1/conf/vireloexercicev1.conf";
const char kBoutons[] = ":/vireloexercicev1/boutons/";
// Object name shared by every work area; the quit pop-up disables them by it.
const char kAireDeTravail[] = "VireloExerciceWidgetAireDeTravailV1";
// Design width of the control and its x position on the 2048-pixel design surface.
const int kLargeur = VireloExercicePicturesV1::vroRemoteControlWidth();
const int kPositionX = 1550;

// The font the form gives a column button, kept before any shrinking.
const char kPoliceForm[] = "vroPoliceForm";
// Smallest point size a caption shrinks to.
const qreal kPlancherPolice = 7.0;
// Where a caption must end, in pixels of a button picture from its right edge: past its
// transparent band and its rounded end.
const int kFinTexte = 75;

float displayRatio()
{
    return VireloProgramValuesV1::vroDisplayRatio();
}

// One entry of the column, as the configuration gives it.
struct Entree {
    QString name;
    int gap = 0;
    int padding = 0;
    int width = 0;
    int height = 0;
    QString image;
    int pointSize = 0;
    QString text;
    QString textColor;
    QString style;
};

Entree readEntree(const QSettings &settings)
{
    Entree e;
    e.name = settings.value(QStringLiteral("name")).toString();
    e.gap = settings.value(QStringLiteral("gap"), 0).toInt();
    e.padding = settings.value(QStringLiteral("padding"), 0).toInt();
    e.width = settings.value(QStringLiteral("width"), 0).toInt();
    e.height = settings.value(QStringLiteral("height"), 0).toInt();
    e.image = settings.value(QStringLiteral("image")).toString();
    e.pointSize = settings.value(QStringLiteral("pointSize"), 0).toInt();
    e.text = settings.value(QStringLiteral("text")).toString();
    e.textColor = settings.value(QStringLiteral("textColor")).toString();
    e.style = settings.value(QStringLiteral("style")).toString();
    return e;
}

// The style sheet of a progress bar or line edit: the font follows the entry's height.
QString styleAvecPolice(QString style, double hauteur)
{
    const QString taille = QString::number(std::round(hauteur / 1.8), 'g', 6);
    if (style.contains(QLatin1String("FONTSIZE")))
        style.replace(QLatin1String("FONTSIZE"), taille);
    else if (!style.contains(QLatin1String("font-size")))
        style += QStringLiteral(" font-size: %1px;").arg(taille);
    if (!style.contains(QLatin1String("text-align")))
        style += QStringLiteral("text-align: center;");
    return style;
}

// The properties a group of the configuration gives an object, in the group's order.
using Proprietes = QVector<QPair<QByteArray, QVariant>>;

Proprietes readProprietes(QSettings &settings, const QString &group)
{
    Proprietes proprietes;
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    for (const QString &key : keys)
        proprietes.append(qMakePair(key.toLatin1(), settings.value(key)));
    settings.endGroup();
    return proprietes;
}

void applyProperties(const Proprietes &proprietes, QObject *target)
{
    for (const auto &propriete : proprietes)
        target->setProperty(propriete.first.constData(), propriete.second);
}

// The control's embedded configuration, read once: it is part of the program and never
// changes during a run, and the control lays itself out again at every change of state,
// level and evaluation.
struct Configuration {
    QString couleurNormale;
    QString couleurSurvol;
    QString couleurPressed;
    int generalGap = 0;
    float resizeHeightFactor = 0;
    QVector<Entree> colonne;
    int gapPopup = 0;
    Proprietes retourMenuPrincipal;
    Proprietes annuler;
};

Configuration readConfiguration()
{
    QSettings settings(QLatin1String(kConfiguration), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    Configuration c;
    c.couleurNormale = settings.value(QStringLiteral("CouleurTexteNormale")).toString();
    c.couleurSurvol = settings.value(QStringLiteral("CouleurTexteSurvol")).toString();
    c.couleurPressed = settings.value(QStringLiteral("CouleurTextePressed")).toString();
    c.generalGap = settings.value(QStringLiteral("generalGap"), 0).toInt();
    c.resizeHeightFactor = settings.value(QStringLiteral("resizeHeightFactor"), 0).toFloat();
    const int n = settings.beginReadArray(QStringLiteral("telecommande"));
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        c.colonne.append(readEntree(settings));
    }
    settings.endArray();
    settings.beginGroup(QStringLiteral("popupQuitter"));
    c.gapPopup = settings.value(QStringLiteral("gap"), 0).toInt();
    c.retourMenuPrincipal = readProprietes(settings, QStringLiteral("btnQuitterRetourMenuPrincipal"));
    c.annuler = readProprietes(settings, QStringLiteral("btnQuitterAnnuler"));
    settings.endGroup();
    return c;
}

// GUI thread only, as every widget of the control.
const Configuration &configuration()
{
    static const Configuration c = readConfiguration();
    return c;
}

} // namespace

VireloExerciceWidgetTelecommandeV1::VireloExerciceWidgetTelecommandeV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_VireloExerciceWidgetTelecommandeV1)
    , m_niveauEnCours(0)
    , m_tete(QStringLiteral("attente"))
{
    ui->setupUi(this);
    m_popupQuitter = ui->framePopupQuitter;
    // Closed until Sortie opens it, whether or not a layout moves it out of the control.
    m_popupQuitter->hide();
    vroFollowPageDimensions(parent, this, SLOT(setDimensionsWidget()));
    raise();
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0);"));
    // The buttons' pictures, read by their style sheets and by the layout, decoded ahead.
    VireloExercicePicturesV1::vroPlaceInCache(VireloExercicePicturesV1::vroRemoteControlPictures());
    // The background without a layout: the control is laid out once, below, with its
    // buttons ready.
    m_pixmapFond = VireloExercicePicturesV1::vroPixmap(QStringLiteral(":/vireloexercicev1/fonds/telecommande"));
    // The quit pop-up's buttons show captions only: the column's buttons alone get pictures.
    const QList<VireloFlatBoutonV1 *> boutons = findChildren<VireloFlatBoutonV1 *>();
    for (VireloFlatBoutonV1 *bouton : boutons) {
        if (m_popupQuitter && m_popupQuitter->isAncestorOf(bouton))
            continue;
        const QString nom = bouton->objectName();
        bouton->setIconeNormale(QLatin1String(kBoutons) + nom);
        bouton->setIconeSurvol(QLatin1String(kBoutons) + nom + QLatin1String("Over"));
        bouton->setIconeDisabled(QLatin1String(kBoutons) + nom + QLatin1String("Disabled"));
        bouton->setTexteAlignement(Qt::AlignLeft);
        bouton->setProperty(kPoliceForm, bouton->font());
        // Each paint first fits the caption as it stands: the machine changes it state by
        // state and the language change rewrites it.
        bouton->installEventFilter(this);
    }
    setDimensionsWidget();
}

VireloExerciceWidgetTelecommandeV1::~VireloExerciceWidgetTelecommandeV1()
{
    // Take the pop-up back so that it goes with the control, unless its host went first.
    if (m_popupQuitter && m_popupQuitter->parentWidget() != this)
        m_popupQuitter->setParent(this);
    delete ui;
}

void VireloExerciceWidgetTelecommandeV1::setNiveauEnCours(QString niveau)
{
    bool ok = false;
    m_niveauEnCours = niveau.toInt(&ok, 10);
    if (!ok)
        m_niveauEnCours = 0;
    const QPixmap image = m_niveauAuRatio.scaledToWidth(
            QPixmap(QStringLiteral(":/vireloexercicev1/niveaux/%1").arg(m_niveauEnCours + 1)),
            int(displayRatio() * kLargeur));
    ui->lblNiveauEnCours->setPixmap(image);
    ui->lblNiveauEnCours->repaint();
}

void VireloExerciceWidgetTelecommandeV1::setNiveauEnCours(int niveau)
{
    m_niveauEnCours = niveau;
    setDimensionsWidget();
}

void VireloExerciceWidgetTelecommandeV1::setTete(QString tete)
{
    m_tete = tete;
    setDimensionsWidget();
}

void VireloExerciceWidgetTelecommandeV1::setPixmapFond(QString chemin)
{
    m_pixmapFond = VireloExercicePicturesV1::vroPixmap(chemin);
    setDimensionsWidget();
}

void VireloExerciceWidgetTelecommandeV1::relayout()
{
    setDimensionsWidget();
}

void VireloExerciceWidgetTelecommandeV1::on_btnQuitterRetourMenuPrincipal_clicked()
{
    if (m_popupQuitter)
        m_popupQuitter->hide();
    emit btnTelecommandeQuitterFermerClicked();
}

void VireloExerciceWidgetTelecommandeV1::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

void VireloExerciceWidgetTelecommandeV1::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
}

void VireloExerciceWidgetTelecommandeV1::on_btnQuitter_clicked()
{
    setWorkAreasEnabled(false);
    setEnabled(false);
    if (m_popupQuitter)
        m_popupQuitter->show();
    emit btnTelecommandeQuitterClicked();
}

void VireloExerciceWidgetTelecommandeV1::on_btnQuitterAnnuler_clicked()
{
    setWorkAreasEnabled(true);
    setEnabled(true);
    if (m_popupQuitter)
        m_popupQuitter->hide();
    emit btnTelecommandeQuitterAnnulerClicked();
}

void VireloExerciceWidgetTelecommandeV1::on_btnAide_clicked()
{
    emit btnTelecommandeAideClicked();
}

void VireloExerciceWidgetTelecommandeV1::setWorkAreasEnabled(bool enabled)
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    const QList<QWidget *> aires = host->findChildren<QWidget *>(QLatin1String(kAireDeTravail));
    for (QWidget *aire : aires)
        aire->setEnabled(enabled);
}

QString VireloExerciceWidgetTelecommandeV1::layoutKey(float r) const
{
    QString cle = QString::number(double(r)) + QLatin1Char('\n') + QString::number(m_niveauEnCours) + QLatin1Char('\n')
        + QString::number(m_pixmapFond.cacheKey()) + QLatin1Char('\n')
        + QString::number(quintptr(parentWidget())) + QLatin1Char('\n');
    if (m_popupQuitter)
        cle += QString::number(quintptr(m_popupQuitter->parentWidget())) + QLatin1Char(' ')
            + QString::number(m_popupQuitter->width()) + QLatin1Char(' ') + QString::number(m_popupQuitter->height());
    for (const QPushButton *bouton : findChildren<QPushButton *>())
        cle += QLatin1Char('\n') + bouton->objectName() + QLatin1Char('=') + bouton->text();
    return cle;
}

void VireloExerciceWidgetTelecommandeV1::setDimensionsWidget()
{
    const float r = displayRatio();
    const QString cle = layoutKey(r);
    if (cle == m_derniereDisposition)
        return;

    const QPixmap fond = m_fondAuRatio.scaled(
            m_pixmapFond, QSize(qRound(m_pixmapFond.width() * r), qRound(m_pixmapFond.height() * r)), Qt::KeepAspectRatio);
    setFixedSize(fond.size());
    move(int(r * kPositionX), 0);
    ui->lbImageFond->setPixmap(fond);
    ui->lbImageFond->setFixedSize(fond.size());

    const Configuration &conf = configuration();
    const float facteur = conf.resizeHeightFactor;
    const float hf = facteur > 0 ? facteur * r : r;
    const int generalGap = conf.generalGap;

    ui->lblImageTop->move(generalGap, 0);
    const QPixmap top = m_hautAuRatio.scaledToWidth(QPixmap(QLatin1String(kBoutons) + QLatin1String("top")),
                                                    int(r * kLargeur));
    ui->lblImageTop->setPixmap(top);
    ui->lblImageTop->resize(top.size());

    const QPixmap niveau = m_niveauAuRatio.scaledToWidth(
            QPixmap(QStringLiteral(":/vireloexercicev1/niveaux/%1").arg(m_niveauEnCours + 1)), int(r * kLargeur));
    ui->lblNiveauEnCours->setPixmap(niveau);
    ui->lblNiveauEnCours->resize(niveau.size());

    layoutColumn(r, hf, ui->lblImageTop->height());
    layoutQuitPopup(r);
    m_derniereDisposition = layoutKey(r);
}

// Stacks the widgets that the configuration's array names, from y down; returns the y
// below the last one.
int VireloExerciceWidgetTelecommandeV1::layoutColumn(float r, float hf, int y)
{
    const Configuration &conf = configuration();
    const QString &normale = conf.couleurNormale;
    const QString &survol = conf.couleurSurvol;
    const QString &pressed = conf.couleurPressed;
    const int generalGap = conf.generalGap;

    for (const Entree &e : conf.colonne) {
        if (e.name.isEmpty())
            continue;
        if (VireloFlatBoutonV1 *bouton = findChild<VireloFlatBoutonV1 *>(e.name)) {
            const int gap = e.gap > 0 ? e.gap : 0;
            if (!normale.isEmpty())
                bouton->setCouleurTexteNormale(QColor(normale));
            if (!survol.isEmpty()) {
                bouton->setCouleurTexteSurvol(QColor(survol));
                bouton->setCouleurTextePressed(QColor(pressed.isEmpty() ? survol : pressed));
            }
            bouton->setTextePaddingLeft(e.padding * r);
            const QPixmap image(QLatin1String(kBoutons) + e.name);
            bouton->resize(qRound(float(image.width()) * hf), qRound(float(image.height()) * hf));
            bouton->move(int((gap + generalGap) * r), y);
            // The picture is as wide as the control: moved right by the gap it would run
            // over the control's right frame and out of the window. The button keeps its
            // place and size; its picture is drawn inside a right margin that ends it at the
            // control's edge (its own transparent band then leaves the frame in sight), with
            // its proportions kept. The caption ends before the picture's rounded end.
            const int margeDroite = qMax(0, bouton->x() + bouton->width() - width());
            const int margeVerticale = bouton->width() > 0 ? bouton->height() * margeDroite / bouton->width() : 0;
            bouton->setMargins(margeVerticale / 2, margeDroite, margeVerticale - margeVerticale / 2, 0);
            if (image.width() > 0)
                bouton->setTextePaddingRight(kFinTexte * (bouton->width() - margeDroite) / image.width());
            fitCaption(bouton);
            y += bouton->height();
        } else if (QLabel *label = findChild<QLabel *>(e.name)) {
            if (!e.name.contains(QLatin1String("custom"), Qt::CaseInsensitive)) {
                label->move(generalGap, y);
                y += label->height();
                continue;
            }
            const int g = e.gap != 0 ? e.gap : 100;
            label->move(int((g + generalGap) * r), y);
            if (e.width < 1)
                label->resize(int(width() * 0.6), int(e.height * hf));
            else
                label->resize(int(e.width * r), int(e.height * hf));
            if (!e.image.isEmpty()) {
                const QPixmap ligne = QPixmap(QStringLiteral(":/vireloexercicev1/fonds/imageLblCustom%1").arg(e.name.right(1)))
                                          .scaledToWidth(label->width(), Qt::SmoothTransformation);
                label->setPixmap(ligne);
            } else {
                label->setStyleSheet(QStringLiteral("background-image:url(:/vireloexercicev1/fonds/lblCustom);"
                                                    "background-repeat: repeat-x;background-position: top right;"));
            }
            QFont police = QApplication::font();
            if (e.pointSize > 0)
                police.setPointSize(int(e.pointSize * r));
            label->setAlignment(Qt::AlignCenter);
            label->setFont(police);
            if (!e.text.isEmpty())
                label->setText(e.text);
            if (!e.textColor.isEmpty()) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::All, QPalette::WindowText, QColor(e.textColor));
                label->setPalette(palette);
            }
            y += label->height();
        } else if (QProgressBar *barre = findChild<QProgressBar *>(e.name)) {
            barre->move(int(e.padding * r), y);
            barre->resize(int(e.width * r), int(e.height * hf));
            barre->setStyleSheet(styleAvecPolice(e.style, e.height * hf));
            y = int(roundf(5 * hf) + float(barre->height()) + float(y));
        } else if (QLineEdit *ligne = findChild<QLineEdit *>(e.name)) {
            ligne->move(int(e.padding * r), y);
            ligne->resize(int(e.width * r), int(e.height * hf));
            ligne->setStyleSheet(styleAvecPolice(e.style, e.height * r));
            y = int(roundf(5 * r) + float(ligne->height()) + float(y));
        }
    }
    return y;
}

// Gives the quit pop-up's buttons their colours and places the pop-up in the host, its
// right edge just past the control's left edge and its bottom above the bottom of Sortie,
// so that it stays usable while the control is disabled.
void VireloExerciceWidgetTelecommandeV1::layoutQuitPopup(float r)
{
    if (!m_popupQuitter)
        return;
    const Configuration &conf = configuration();
    const int gap = conf.gapPopup;
    applyProperties(conf.retourMenuPrincipal, ui->btnQuitterRetourMenuPrincipal);
    applyProperties(conf.annuler, ui->btnQuitterAnnuler);

    QWidget *host = parentWidget();
    if (!host)
        return; // a control without host keeps its pop-up inside itself
    if (m_popupQuitter->parentWidget() != host) {
        // Changing parents hides a widget: keep an open pop-up open.
        const bool ouvert = !m_popupQuitter->isHidden();
        m_popupQuitter->setParent(host);
        m_popupQuitter->setVisible(ouvert);
    }
    const QWidget *sortie = ui->btnQuitter;
    m_popupQuitter->move(x() + gap - m_popupQuitter->width(),
                         int(sortie->y() + sortie->height() - m_popupQuitter->height() - r * 25));
    m_popupQuitter->raise();
}

void VireloExerciceWidgetTelecommandeV1::fitCaption(QPushButton *bouton)
{
    const QVariant valeur = bouton->property(kPoliceForm);
    if (!valeur.canConvert<QFont>())
        return;
    QFont police = valeur.value<QFont>();
    QStyleOptionButton option;
    option.initFrom(bouton);
    option.text = bouton->text();
    const QRect contenu = bouton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, bouton);
    const int place = contenu.width();
    // Every paint asks again, mostly for the caption, font and room of the last time: the
    // size found for them is kept, measuring a caption at each size being dear.
    const QString cle = police.key() + QLatin1Char('\n') + QString::number(place) + QLatin1Char('\n') + bouton->text();
    static QHash<QString, qreal> taillesLegendes;
    const auto trouvee = taillesLegendes.constFind(cle);
    if (trouvee != taillesLegendes.constEnd()) {
        if (trouvee.value() != police.pointSizeF())
            police.setPointSizeF(trouvee.value());
    } else {
        while (police.pointSizeF() > kPlancherPolice && QFontMetrics(police).horizontalAdvance(bouton->text()) > place)
            police.setPointSizeF(qMax(kPlancherPolice, police.pointSizeF() - 0.5));
        taillesLegendes.insert(cle, police.pointSizeF());
    }
    if (bouton->font() != police)
        bouton->setFont(police);
}

bool VireloExerciceWidgetTelecommandeV1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        if (auto *bouton = qobject_cast<QPushButton *>(watched))
            fitCaption(bouton);
    return QWidget::eventFilter(watched, event);
}

void VireloExerciceWidgetTelecommandeV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
