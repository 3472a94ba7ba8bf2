/*
 * Shows a centred panel that names an exercise and says it is not available; its button ends the
 * object, whose destructor removes the panel and announces the exit.
 */
#include "exerciceattente.h"

#include "vireloflatboutonv1/vireloflatboutonv1.h"

#include <QLabel>
#include <QVBoxLayout>

ExerciceAttente::ExerciceAttente(QWidget *parent, const QString &moduleDir, const QString &nom)
    : QObject(parent), m_moduleDir(moduleDir)
{
    QWidget *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("exerciceAttente"));
    panel->setStyleSheet(QStringLiteral("#exerciceAttente { background-color: #FFFFFF; border-radius: 12px; }"));
    QVBoxLayout *layout = new QVBoxLayout(panel);
    QLabel *titre = new QLabel(nom, panel);
    titre->setAlignment(Qt::AlignCenter);
    QLabel *texte = new QLabel(tr("Cet exercice n'est pas encore disponible."), panel);
    texte->setAlignment(Qt::AlignCenter);
    VireloFlatBoutonV1 *quitter = new VireloFlatBoutonV1(panel);
    quitter->setText(tr("Quitter"));
    layout->addWidget(titre);
    layout->addWidget(texte);
    layout->addWidget(quitter, 0, Qt::AlignHCenter);
    panel->adjustSize();
    panel->move(qMax(0, (parent->width() - panel->width()) / 2), qMax(0, (parent->height() - panel->height()) / 2));
    panel->show();
    m_panel = panel;
    // Deletion is put off to the event loop because the destructor deletes the panel, and with it
    // the button that is still emitting this signal.
    connect(quitter, &QAbstractButton::clicked, this, &QObject::deleteLater);
}

ExerciceAttente::~ExerciceAttente()
{
    // m_panel is a QPointer, so it is already null here if the host deleted the panel along with
    // its other children.
    delete m_panel;
    emit exerciseExited();
}
