#ifndef EXERCICEASSOCIETEXTE_H
#define EXERCICEASSOCIETEXTE_H

#include "vireloexercicev1/virelocommonstatesv1.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>

class QEvent;
class QResizeEvent;
class VireloModuleConfigV1;
class QShowEvent;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class VireloGraphicsEtiquetteV1;
class VireloMediaGraphicsButtonV1;
class VireloMultiMediaV1;

// "Associe les textes et les images": for each exercise of the module the pictures of its
// steps stand in story order, one per row, each with an empty text slot and a blue arrow.
// The arrow opens the exercise's texts, shuffled, beside the picture enlarged; a green tick
// puts a text into the row. Vérification colours the rows right or wrong, Solution shows
// the right texts; each exercise and the whole sequence end on a summary, and every
// verification and correction writes a log line, pushed when the exercise closes.
class ExerciceAssocieTexte : public VireloCommonStatesV1
{
    Q_OBJECT
public:
    // Reads the module in moduleDir and starts; a module that cannot be read is told in a
    // framework message box and the exercise ends at once.
    ExerciceAssocieTexte(QWidget *parent, QString moduleDir);
    ~ExerciceAssocieTexte() override;

    // Colours every row right or wrong; the number of wrong rows (a row without text is wrong).
    int verifieReponse() override;
    // Shows every row's own text; -1.
    int donneReponse() override;

signals:
    // Emitted by the destructor, after the log was pushed.
    void exerciseExited();

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresenteSequenceExited() override;
    void slotRealisationExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
    void slotAfficheCorrectionQuestionEntered() override;
    void slotFinCorrectionQuestionEntered() override;
    void slotAfficheVerificationQuestionEntered() override;
    void slotFinVerificationQuestionEntered() override;
    void slotFinQuestionEntered() override;
    void slotBilanExerciceEntered() override;
    void slotBilanSequenceEntered() override;
    void slotBilanSequenceExited() override;
    void slotQuitter() override;
    // Centres the message pop-up over the work area, raised a little.
    void redimensionneBilan();
    void resizeEvent(QResizeEvent *event);
    void showEvent(QShowEvent *event);
    // Lays the remote control, the work area, both tables and the heads out for the
    // display ratio.
    void setDimensionsWidgets() override;
    // A cell pressed in either table.
    void slotCellClicked(int row, int column);
    // Opens the texts for that row of the play area.
    void slotTwAireDeJeuDoubleClicked(int row, int column);
    void slotTwAireDeJeuBtnClicked();
    void slotTwPictureTextClicked(int row, int column);
    // Puts that text into the current row of the play area.
    void slotTextSelected(QTableWidgetItem *item);
    void slotTwPictureTextBtnClicked();
    // A picture's media window has just been made: it goes over the play area.
    void slotCreateMultiMediaWidget(VireloMultiMediaV1 *window);
    // Up, Down, Return and Enter on the two tables.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void slotRestorePreviousHelpText();

private:
    void createEtiquetteImage();
    void initTwAireDeJeu();
    void twAireDeJeuShowPictures();
    void initTextRow();
    // Highlights a row (and wipes the other rows' colours) and makes it current.
    void setSelectedRowBackgroundColor(QTableWidget *table, int row);
    void redimensionneConsigne();
    void placePopup();
    QString titreExercice() const;
    QString reponseAttendue() const;
    void trace(const char *operation) const;

    QWidget *m_parent;
    QPalette m_palette;
    QMap<int, QStringList> m_textes;
    QMap<int, QStringList> m_sons;
    QMap<int, QStringList> m_images;
    const VireloModuleConfigV1 *m_settings = nullptr;
    bool m_lireTexte = true;
    QList<QPair<int, int>> m_resultats;
    QTableWidget *m_aireDeJeu = nullptr;
    QString m_moduleDir;
    QTableWidget *m_listePhrases = nullptr;
    VireloGraphicsEtiquetteV1 *m_etiquetteImage = nullptr;
    // The picture label's making is waiting for the first frame.
    bool m_etiquetteImageAttendue = false;
    QPointer<VireloMediaGraphicsButtonV1> m_boutonMediaImage;
    QFont m_police;
    float m_ratio = 1.0f;
    QString m_aideConservee;
    bool m_debug = false;
};

#endif // EXERCICEASSOCIETEXTE_H
