/*
 * Shows a text page with a close button and links it to a help menu in the main window. The menu
 * entries do not show the page themselves: they emit a tab index, 0 for help and 1 for about, and
 * the host reacts. The close button emits its own signal, and also closes the page once
 * installHelpMenu() has been given a window.
 */
#include "vireloaproposv1.h"

#include "vireloflatboutonv1/vireloflatboutonv1.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

VireloAproposV1::VireloAproposV1(QWidget *parent)
    : QWidget(parent)
    , m_texte(new QLabel(this))
    , m_btnAproposClose(new VireloFlatBoutonV1(this))
{
    m_texte->setAlignment(Qt::AlignCenter);
    m_texte->setWordWrap(true);
    m_btnAproposClose->setObjectName(QStringLiteral("btnAproposClose"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(m_texte, 1);
    layout->addWidget(m_btnAproposClose, 0, Qt::AlignHCenter);
    connect(m_btnAproposClose, &QAbstractButton::clicked, this, &VireloAproposV1::signalVroAproposBtnCloseClicked);
    retranslate();
}

void VireloAproposV1::installHelpMenu(QObject *mainWindow)
{
    if (!mainWindow)
        return;
    // This finds an existing menu bar but creates none, so the window must have its bar before the
    // call.
    QMenuBar *menuBar = mainWindow->findChild<QMenuBar *>();
    if (menuBar && !mainWindow->findChild<QMenu *>(QStringLiteral("menuAide"))) {
        QMenu *menu = new QMenu(tr("&Aide"), menuBar);
        // The test above looks for this name; without it a second call would add a second menu.
        menu->setObjectName(QStringLiteral("menuAide"));
        menuBar->addMenu(menu);
        QAction *help = new QAction(tr("Aide intégrée..."), mainWindow);
        help->setShortcut(QKeySequence(QStringLiteral("F1")));
        connect(help, &QAction::triggered, this, &VireloAproposV1::slotVroAproposShowHelp);
        menu->addAction(help);
        QAction *about = new QAction(tr("À Propos de ce logiciel..."), mainWindow);
        connect(about, &QAction::triggered, this, &VireloAproposV1::slotVroAproposShowAbout);
        menu->addAction(about);
    }
    // Made even when no menu was added. The unique flag keeps repeated calls from stacking
    // connections, and the signal connected in the constructor fires before the page closes.
    connect(m_btnAproposClose, &QAbstractButton::clicked, this, &QWidget::close, Qt::UniqueConnection);
}

void VireloAproposV1::slotVroAproposShowHelp()
{
    emit signalVroAproposSetindex(0);
}

void VireloAproposV1::slotVroAproposShowAbout()
{
    emit signalVroAproposSetindex(1);
}

void VireloAproposV1::changeEvent(QEvent *event)
{
    // tr() translates at the moment of the call, so texts already set keep the old language until
    // they are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void VireloAproposV1::retranslate()
{
    m_texte->setText(tr("L'aide et la présentation du logiciel ne sont pas encore disponibles."));
    m_btnAproposClose->setText(tr("&Fermer"));
}
