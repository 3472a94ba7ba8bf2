/*
 * Folds and unfolds a row of picture buttons as a twelve-step animation. The constructor builds
 * the form, applies the resource's settings, hides the ranked items and starts unfolding. From
 * then on plierDeplierMenu plays the step held in m_etape, arms the shared timer for the next one
 * and lays the menu out again. Steps 5 to 11 deal with one ranked item each, the earlier ones
 * mainly with the frame and the reopening button. Most button slots just pass the click on as a
 * signal; closing and reopening drive the animation.
 */
#include "virelographicmenuv1.h"
#include "ui_virelographicmenuv1.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelolabelv1/virelolabelv1.h"

#include <QEvent>
#include <QImageReader>
#include <QSettings>
#include <QTimer>

namespace {
const QString kReglages = QStringLiteral(":/virelographicmenuv1/virelographicmenuv1.conf");
const QString kImages = QStringLiteral(":/virelographicmenuv1/");
const int kEtapeOuverte = 11;
const int kIntervalle = 150;

QString image(const QString &nom)
{
    return kImages + nom;
}

float ratioAffichage()
{
    return VireloProgramValuesV1::vroDisplayRatio();
}
} // namespace

VireloGraphicMenuV1::VireloGraphicMenuV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloGraphicMenuV1)
    , m_tailleOrigine(-1, -1)
    , m_etape(0)
    , m_settings(new QSettings(kReglages, QSettings::IniFormat, this))
    , m_animation(new QTimer(this))
    , m_deplier(true)
{
    // The codec has to be set before the first read, or accented text in the resource would be
    // decoded wrongly.
    m_settings->setIniCodec("UTF-8");
    ui->setupUi(this);
    m_animation->setSingleShot(true);
    m_animation->setInterval(kIntervalle);
    // The direction is read when the timer fires, so the latest call decides it. The timer is
    // single-shot: the animation ends when a step does not arm it again.
    connect(m_animation, &QTimer::timeout, this, [this]() { plierDeplierMenu(m_deplier); });

    m_fond = QPixmap(image(QStringLiteral("fond-01")));
    resize(m_fond.size());
    m_tailleOrigine = m_fond.size();

    appliquerReglages();
    // The ranks are known only once appliquerReglages has run. Their items start hidden so that
    // unfolding can reveal them one at a time.
    for (auto it = m_rangs.constBegin(); it != m_rangs.constEnd(); ++it)
        afficherCacher(it.value(), false);
    deplierMenu();
}

VireloGraphicMenuV1::~VireloGraphicMenuV1()
{
    delete ui;
}

void VireloGraphicMenuV1::appliquerReglages()
{
    QList<QWidget *> enfants = findChildren<QWidget *>();
    const QStringList groupes = m_settings->childGroups();
    // With three groups or fewer no rank is read and the row stays empty. A group without a rank
    // reads -1 and is left out; if two groups give the same rank, the one read later replaces the
    // other.
    if (groupes.size() > 3) {
        for (const QString &groupe : groupes) {
            const int rang = m_settings->value(groupe + QStringLiteral("/rank"), -1).toInt();
            if (rang >= 0)
                m_rangs.insert(rang, groupe);
        }
    }
    // Keys outside any group go to every child.
    for (const QString &cle : m_settings->childKeys())
        for (QWidget *enfant : qAsConst(enfants))
            enfant->setProperty(cle.toUtf8().constData(), m_settings->value(cle));
    // A group's keys go to the child of its name.
    for (const QString &groupe : groupes) {
        // Walking backwards lets removeAt drop the current child without shifting those still to
        // be examined. These values are set after the general ones, so they win for the same key.
        for (int i = enfants.size() - 1; i >= 0; --i) {
            QWidget *enfant = enfants.at(i);
            if (enfant->objectName() != groupe)
                continue;
            enfants.removeAt(i);
            m_settings->beginGroup(groupe);
            for (const QString &cle : m_settings->childKeys()) {
                const QVariant valeur = m_settings->value(cle);
                if (cle == QLatin1String("text"))
                    enfant->setProperty("text", QString::fromUtf8(valeur.toString().toUtf8()));
                else
                    enfant->setProperty(cle.toUtf8().constData(), valeur);
            }
            // The group must be closed before the next one opens and before setDimensionsWidget
            // reads baseFont, since both use names counted from the root.
            m_settings->endGroup();
        }
    }
}

void VireloGraphicMenuV1::setDimensionsWidget()
{
    const float r = ratioAffichage();
    const QPixmap fond = m_fond.scaled(qRound(m_fond.width() * r), qRound(m_fond.height() * r), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
    setFixedSize(fond.size());
    ui->vroGraphicMenuLblBackground->setPixmap(fond);
    ui->vroGraphicMenuLblBackground->setGeometry(0, 0, fond.width(), fond.height());
    // The widget keeps the scaled size of fond-01 whatever frame is drawn, so the corner position
    // worked out next stays put during the animation.
    setFixedSize(qRound(m_tailleOrigine.width() * r), qRound(m_tailleOrigine.height() * r));

    if (QWidget *parent = parentWidget())
        move(parent->width() - width(), 0);

    QFont police = font();
    const int baseFont = m_settings->value(QStringLiteral("baseFont"), 0).toInt();
    // A pixel size must be above 0, so a missing or too small baseFont falls back on the ratio: 18
    // pixels at ratio 1, 11 at ratio 0.5.
    police.setPixelSize(int(baseFont * r) > 0 ? int(baseFont * r) : int(r * 13 + 5));
    setFont(police);

    int x = ui->vroGraphicMenuLblBackground->x();
    // The map is sorted by rank, so the row runs left to right in rank order, each item starting
    // where the previous one ends.
    for (auto it = m_rangs.constBegin(); it != m_rangs.constEnd(); ++it) {
        QSettings reglages(kReglages, QSettings::IniFormat);
        reglages.setIniCodec("UTF-8");
        const QString nomImage = reglages.value(it.value() + QStringLiteral("/buttonName")).toString();
        QWidget *item = findChild<QWidget *>(it.value());
        if (!item)
            continue;
        // An unreadable picture reports -1 x -1, raised here to 0 x 0, so its item takes no room
        // in the row.
        const QSize taille = QImageReader(image(nomImage)).size().expandedTo(QSize(0, 0));
        item->move(x, 0);
        item->resize(qRound(taille.width() * r), qRound(taille.height() * r));
        item->setFont(police);
        x += item->width();
    }

    const QSize quitter = QImageReader(image(QStringLiteral("btnQuitter"))).size().expandedTo(QSize(0, 0));
    // This has to follow the loop, which may just have moved the quit button whose place is taken
    // here.
    ui->vroGraphicMenuBtnOpenMenu->move(ui->vroGraphicMenuBtnQuit->pos());
    ui->vroGraphicMenuBtnOpenMenu->resize(qRound(quitter.width() * r), qRound(quitter.height() * r));
}

void VireloGraphicMenuV1::montrerRang(int rang, bool visible)
{
    // A rank the resource does not give names no item: nothing to show or hide.
    if (m_rangs.contains(rang))
        afficherCacher(m_rangs.value(rang), visible);
}

void VireloGraphicMenuV1::plierDeplierMenu(bool deplier)
{
    static const char *const cadres[] = { "fond-00", "fond-01", "fond-01", "fond-02", "fond-03", "fond-04" };
    m_etape = qBound(0, m_etape, kEtapeOuverte);
    // Steps 0 to 4 have their own entry in the table; from step 5 on the last one, fond-04, is
    // kept.
    m_fond = QPixmap(image(QLatin1String(cadres[qMin(m_etape, 5)])));
    switch (m_etape) {
    case 0:
        ui->vroGraphicMenuBtnOpenMenu->show();
        emit btnFermerTriggered();
        break;
    case 1:
        ui->vroGraphicMenuBtnOpenMenu->hide();
        break;
    case 5:
    case 6:
    case 7: {
        // Steps 5 to 7 reach the ranks beyond the four buttons only when the resource has them.
        const int rang = 12 - m_etape;
        if (m_rangs.size() > rang)
            montrerRang(rang, deplier);
        break;
    }
    case 8:
    case 9:
    case 10:
    case 11:
        // Step 8 handles rank 4 and step 11 rank 1, so unfolding reveals the highest ranks first
        // and folding hides rank 1 first.
        montrerRang(12 - m_etape, deplier);
        break;
    default:
        break;
    }

    m_animation->stop();
    // m_etape names the step the next call will play. Turning round after unfolding step 8
    // therefore folds from step 9, which hides rank 3 (still hidden), then step 8 hides rank 4. At
    // either end nothing is armed and m_etape stays at 0 or 11, ready for the way back.
    if (deplier && m_etape <= kEtapeOuverte - 1) {
        m_deplier = true;
        m_animation->start();
        ++m_etape;
    } else if (!deplier && m_etape > 0) {
        m_deplier = false;
        m_animation->start();
        --m_etape;
    }
    setDimensionsWidget();
    updateGeometry();
}

void VireloGraphicMenuV1::plierMenu()
{
    plierDeplierMenu(false);
}

void VireloGraphicMenuV1::deplierMenu()
{
    plierDeplierMenu(true);
}

void VireloGraphicMenuV1::afficherCacher(QString nom, bool visible)
{
    // A null name would make findChild return the first child of the type, whatever it is called.
    if (nom.isEmpty())
        return;
    if (VireloFlatBoutonV1 *bouton = findChild<VireloFlatBoutonV1 *>(nom)) {
        bouton->setVisible(visible);
        return;
    }
    if (QLabel *label = findChild<QLabel *>(nom))
        label->setVisible(visible);
}

void VireloGraphicMenuV1::on_vroGraphicMenuBtnBox_clicked()
{
    emit btnBoxTriggered();
}

void VireloGraphicMenuV1::on_vroGraphicMenuBtnQuit_clicked()
{
    emit btnQuitterTriggered();
}

void VireloGraphicMenuV1::on_vroGraphicMenuBtnClose_clicked()
{
    // Hidden at once, without waiting for a folding step, so it cannot be clicked again while the
    // row folds.
    ui->vroGraphicMenuBtnClose->hide();
    plierMenu();
}

void VireloGraphicMenuV1::on_vroGraphicMenuBtnHelp_clicked()
{
    emit btnAideTriggered();
}

void VireloGraphicMenuV1::on_vroGraphicMenuBtnReport_clicked()
{
    emit btnLivretTriggered();
}

void VireloGraphicMenuV1::on_vroGraphicMenuBtnSettings_clicked()
{
    emit btnParametresTriggered();
}

void VireloGraphicMenuV1::on_vroGraphicMenuBtnOpenMenu_clicked()
{
    deplierMenu();
}

void VireloGraphicMenuV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
