#ifndef VIRELOEDITORSETTINGSSTEP_H
#define VIRELOEDITORSETTINGSSTEP_H

#include <QWidget>

#include "vireloeditor.h"

namespace Ui {
class VireloEditor;
}

// The editor's general parameters step: the exercise kinds the module offers and their options.
// The editor's form builds the page's widgets into this widget; the editor gives the step
// itself and the form once built, and forwards its own members to the step's.
class VireloEditorSettingsStep : public QWidget
{
    Q_OBJECT
public:
    explicit VireloEditorSettingsStep(QWidget *parent = nullptr);
    void bindEditor(VireloEditor *editor, Ui::VireloEditor *form);

    void on_chkbImagesEnOrdre_toggled(bool checked);
    void on_chkbAfficherTexte_toggled(bool checked);
    void on_chkbAssocieTextesImages_toggled(bool checked);
    void on_chkbEnregistre_toggled(bool checked);
    void on_chkbEcoute_toggled(bool checked);
    void on_chkbMontrerImagesEnOrdre_toggled(bool checked);
    void on_sbDuree_valueChanged(int seconds);
    void on_chkbLireTexte_toggled(bool checked);
    // Shows in the step's help box what `watched` is for; false when it is not the step's.
    bool showHelp(QObject *watched);
    // The help box invites to hover again.
    void clearHelp();

private:
    VireloEditor *m_editor = nullptr;
    Ui::VireloEditor *ui = nullptr;
};

#endif // VIRELOEDITORSETTINGSSTEP_H
