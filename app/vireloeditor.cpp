/*
 * Shows a centred notice that the editor is not available yet, above a button to leave. A click
 * only becomes a signal, so its listener decides what follows. Both texts are set at construction
 * and again on a language change.
 */
#include "vireloeditor.h"

#include "dunmarshmainwindowstatemachinev1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

VireloEditor::VireloEditor(QWidget *parent)
    : QWidget(parent)
    , m_texte(new QLabel(this))
    , m_btnQuitter(new VireloFlatBoutonV1(this))
{
    m_texte->setAlignment(Qt::AlignCenter);
    m_texte->setWordWrap(true);
    m_btnQuitter->setObjectName(QStringLiteral("btnQuitterEditeur"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(m_texte, 1);
    layout->addWidget(m_btnQuitter, 0, Qt::AlignHCenter);
    connect(m_btnQuitter, &QAbstractButton::clicked, this, &VireloEditor::slotVroEditorLeaveVireloEditor);
    retranslate();
}

void VireloEditor::vroEditorSetMainWindow(DunmarshMainWindowStateMachineV1 *window)
{
    // A null window leaves the held module as it was. The pointer is taken once, so a module the
    // window adopts later goes unseen until the next call.
    if (window)
        m_file = window->vroDMMWSMgetVireloFile();
}

QSharedPointer<VireloFileV1> VireloEditor::vroEditorGetFile() const
{
    return m_file;
}

void VireloEditor::slotVroEditorLeaveVireloEditor()
{
    emit signalVroEditorLeaveEditor();
}

void VireloEditor::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void VireloEditor::retranslate()
{
    m_texte->setText(tr("L'éditeur de modules n'est pas encore disponible."));
    m_btnQuitter->setText(tr("Quitter l'éditeur"));
}
