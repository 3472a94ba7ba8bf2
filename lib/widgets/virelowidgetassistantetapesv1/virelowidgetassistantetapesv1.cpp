/*
 * Builds and drives a row of step buttons set between a quit button and the previous and next
 * arrows. Clicks on a step button or an arrow, new steps and new fonts end in
 * vroWidgetAssistantSetEtapeCourante(), which keeps the index, restyles the buttons, announces the
 * step and then disables arrows at the ends. Step buttons get there through one signal mapper,
 * which turns a click into the button's index. m_etapes, keyed by that index, and m_nombreEtapes
 * must change together, since the loops run to the count and look up the map.
 */
#include "virelowidgetassistantetapesv1.h"
#include "ui_virelowidgetassistantetapesv1.h"

#include <QSignalMapper>

#include "vireloflatboutonv1/vireloflatboutonv1.h"

namespace {

const QString kSeparateur = QStringLiteral(" ->");

// Qt refuses a pixel size of zero or less, so 0 becomes 1 here. The weight is set both ways, so
// that a bold base font does not carry over to the far and near steps.
QFont police(const QFont &base, int taillePixels, bool gras)
{
    QFont f(base);
    f.setPixelSize(qMax(1, taillePixels));
    f.setWeight(gras ? QFont::Bold : QFont::Normal);
    return f;
}

} // namespace

VireloWidgetAssistantEtapesV1::VireloWidgetAssistantEtapesV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloWidgetAssistantEtapesV1)
{
    construisForme();
    // Only the family is taken from the widget's font, and these sizes are in points, unlike the
    // pixel sizes police() sets.
    QFont base(font().family());
    base.setPointSize(12);
    m_policeLoin = base;
    base.setPointSize(16);
    m_policeProche = base;
    base.setPointSize(20);
    m_policeCourante = base;
}

VireloWidgetAssistantEtapesV1::VireloWidgetAssistantEtapesV1(const QList<QPair<QString, QString>> &etapes,
                                                             int taillePoliceLoin, int taillePoliceProche,
                                                             int taillePoliceCourante, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VireloWidgetAssistantEtapesV1)
{
    construisForme();
    vroWidgetAssistantSetEtapes(etapes);
    vroWidgetAssistantSetTaillesPolices(taillePoliceLoin, taillePoliceProche, taillePoliceCourante);
    ui->pbSuivant->setEnabled(false);
}

VireloWidgetAssistantEtapesV1::~VireloWidgetAssistantEtapesV1()
{
    delete ui;
    // The mapper is a child of this widget; deleting it here takes it off the child list, so the
    // base destructor does not delete it again.
    delete m_signalMapper;
}

void VireloWidgetAssistantEtapesV1::construisForme()
{
    // setupUi() also connects the on_pb..._clicked() slots by object name, so renaming a slot cuts
    // its link while the code still compiles.
    ui->setupUi(this);
    ui->pbSuivant->setIconeNormale(QStringLiteral(":/widgetAssistantEtapes/flecheDroite"));
    ui->pbSuivant->setIconeSurvol(QStringLiteral(":/widgetAssistantEtapes/flecheDroiteOver"));
    ui->pbSuivant->setIconeDisabled(QStringLiteral(":/widgetAssistantEtapes/flecheDroiteGris"));
    ui->pbRetour->setIconeNormale(QStringLiteral(":/widgetAssistantEtapes/flecheGauche"));
    ui->pbRetour->setIconeSurvol(QStringLiteral(":/widgetAssistantEtapes/flecheGaucheOver"));
    ui->pbRetour->setIconeDisabled(QStringLiteral(":/widgetAssistantEtapes/flecheGaucheGris"));
    ui->pbQuitter->setIconeNormale(QStringLiteral(":/widgetAssistantEtapes/quitter"));
    ui->pbQuitter->setIconeSurvol(QStringLiteral(":/widgetAssistantEtapes/quitterOver"));
    m_signalMapper = new QSignalMapper(this);
    m_etapesCliquables = true;
}

void VireloWidgetAssistantEtapesV1::vroWidgetAssistantSetEtapes(const QList<QPair<QString, QString>> &etapes)
{
    // The delayed deletion lets this run from a click on one of the old buttons, which lives on
    // until control is back in the event loop.
    for (const Etape &etape : qAsConst(m_etapes))
        etape.bouton->deleteLater();
    m_etapes.clear();

    for (int k = 0; k < etapes.size(); ++k) {
        auto *bouton = new VireloFlatBoutonV1(nullptr);
        bouton->setText(etapes.at(k).first + QStringLiteral(" >"));
        connect(bouton, &QPushButton::clicked, m_signalMapper, qOverload<>(&QSignalMapper::map));
        m_signalMapper->setMapping(bouton, k);
        // The first two layout items stay in front, so step 0 goes to index 2 and step 3 to index
        // 5. The layout also gives the parentless button a parent, which then owns it.
        ui->hLayoutBoutons->insertWidget(k + 2, bouton);
        m_etapes.insert(k, Etape { bouton, etapes.at(k).first, etapes.at(k).second });
    }
    // This runs at each replacement of the steps; without the unique flag, a second call would
    // make each click arrive twice.
    connect(m_signalMapper, &QSignalMapper::mappedInt, this, &VireloWidgetAssistantEtapesV1::boutonEtapeClicked,
            Qt::UniqueConnection);
    m_nombreEtapes = etapes.size();
    // Needs the new map and count in place. With an empty list no button is styled, yet step 0 is
    // announced and both arrows are disabled.
    vroWidgetAssistantSetEtapeCourante(0);
}

void VireloWidgetAssistantEtapesV1::vroWidgetAssistantSetTaillesPolices(int loin, int proche, int courante)
{
    m_policeLoin = police(font(), loin, false);
    m_policeProche = police(font(), proche, false);
    m_policeCourante = police(font(), courante, true);
    vroWidgetAssistantSetEtapeCourante(m_etapeCourante);
}

// A button's look follows from its distance to `etape`. With four steps and `etape` 1, buttons 0
// and 2 get the near font and long names, button 1 the current font and long name, and button 3
// the far font, its short name and, being last, no separator.
void VireloWidgetAssistantEtapesV1::vroWidgetAssistantSetEtapeCourante(int etape)
{
    m_etapeCourante = etape;
    for (int i = 0; i < m_nombreEtapes; ++i) {
        const Etape &e = m_etapes[i];
        const bool derniere = i == m_nombreEtapes - 1;
        QString texte;
        if (i == etape) {
            e.bouton->setFont(m_policeCourante);
            texte = e.nomLong;
        } else if (i == etape + 1 || i == etape - 1) {
            e.bouton->setFont(m_policeProche);
            texte = e.nomLong;
        } else {
            e.bouton->setFont(m_policeLoin);
            texte = e.nomCourt;
        }
        e.bouton->setText(derniere ? texte : texte + kSeparateur);
    }
    // Sent before the arrows are disabled below, so on step 0 a directly connected slot that
    // enables the next button is overruled once it returns.
    emit signalEtapeHasChanged(etape);
    if (etape == 0) {
        ui->pbRetour->setEnabled(false);
        ui->pbSuivant->setEnabled(false);
    } else if (etape == m_nombreEtapes - 1) {
        ui->pbSuivant->setEnabled(false);
    }
}

void VireloWidgetAssistantEtapesV1::vroWidgetAssistantSetEtapesCliquables(bool cliquables)
{
    m_etapesCliquables = cliquables;
}

void VireloWidgetAssistantEtapesV1::vroWidgetAssistantSetSuivantEnabled(bool enabled)
{
    ui->pbSuivant->setEnabled(enabled);
}

void VireloWidgetAssistantEtapesV1::vroWidgetAssistantSetRetourEnabled(bool enabled)
{
    ui->pbRetour->setEnabled(enabled);
}

VireloFlatBoutonV1 *VireloWidgetAssistantEtapesV1::vroWidgetAssistantGetBoutonEtape(int etape) const
{
    if (etape < 0 || etape >= m_nombreEtapes)
        return nullptr;
    return m_etapes.value(etape).bouton;
}

VireloFlatBoutonV1 *VireloWidgetAssistantEtapesV1::vroWidgetAssistantGetBoutonSuivant() const
{
    return ui->pbSuivant;
}

VireloFlatBoutonV1 *VireloWidgetAssistantEtapesV1::vroWidgetAssistantGetBoutonRetour() const
{
    return ui->pbRetour;
}

QList<VireloFlatBoutonV1 *> VireloWidgetAssistantEtapesV1::vroWidgetAssistantGetBoutonsEtapes()
{
    m_boutonsEtapes.clear();
    for (int i = 0; i < m_nombreEtapes; ++i)
        m_boutonsEtapes << m_etapes.value(i).bouton;
    return m_boutonsEtapes;
}

// Jumps straight to the clicked step, from 0 to 3 without passing 1 and 2; a click on the current
// step announces nothing.
void VireloWidgetAssistantEtapesV1::boutonEtapeClicked(int etape)
{
    if (m_etapesCliquables && etape != m_etapeCourante)
        vroWidgetAssistantSetEtapeCourante(etape);
}

void VireloWidgetAssistantEtapesV1::on_pbRetour_clicked()
{
    // The request goes out before the index is read, so a directly connected slot that moves the
    // bar shifts the starting point: from step 3, a slot that sets 2 leads on to 1.
    emit signalEtapePrecedenteRequested();
    if (m_etapeCourante > 0) {
        const int etape = m_etapeCourante - 1;
        // Unlocked before the step is announced, so an owner that locks the step buttons in its
        // signalEtapeHasChanged slot keeps them locked.
        m_etapesCliquables = true;
        vroWidgetAssistantSetEtapeCourante(etape);
        emit signalEtapeHasChanged(etape);
    }
}

void VireloWidgetAssistantEtapesV1::on_pbSuivant_clicked()
{
    emit signalEtapeSuivanteRequested();
    // With four steps, 2 moves to 3 and 3 stays; a bar without steps compares 0 with -1 and stays
    // too.
    if (m_etapeCourante < m_nombreEtapes - 1) {
        const int etape = m_etapeCourante + 1;
        m_etapesCliquables = true;
        vroWidgetAssistantSetEtapeCourante(etape);
        emit signalEtapeHasChanged(etape);
    }
}

void VireloWidgetAssistantEtapesV1::on_pbQuitter_clicked()
{
    emit signalQuitterRequested();
}
