#ifndef EXERCICEIMAGESENORDRE_H
#define EXERCICEIMAGESENORDRE_H

#include "graphicswidgetattente.h"
#include "vireloexercicev1/virelocommonstatesv1.h"

#include <QAbstractAnimation>
#include <QGraphicsItem>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

class OrderJudge;
class QGraphicsPixmapItem;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QResizeEvent;
class QSequentialAnimationGroup;
class VireloModuleConfigV1;
class QShowEvent;
class VireloGraphicsEtiquetteV1;
class VireloGraphicsEtiquetteViewV1;
class VireloMultiMediaV1;

// "Put the pictures in order": the pictures of each exercise of the module are dealt
// shuffled on a board of ten zones (two rows of five) and the child drags them back into the
// story's order, top row first. Vérification judges the reading order (the module's
// alternative orders count as right), Solution shows the right order; each exercise ends
// with its summary and the sequence with a table of every attempt. With texts, each picture
// carries its step's text. A log line is written at each verification and correction and
// the log is pushed as the exercise is deleted.
class ExerciceImagesEnOrdre : public VireloCommonStatesV1
{
    Q_OBJECT
public:
    // avecTexte non-zero: the labels show their step's text. Reads moduleDir's
    // "conf/modules.conf" and starts at once; a module that cannot be played says why in a
    // message box, and the exercise ends when that box closes.
    ExerciceImagesEnOrdre(int avecTexte, QWidget *parent, QString moduleDir);
    ~ExerciceImagesEnOrdre() override;

    // The labels of the current exercise (nine at most), in story order; true when every
    // picture kept has its label.
    bool createImages(QSize tailleEtiquette);
    // Empties the board; the zone outline and the waiting animation survive it.
    void clearScene();
    // Rebuilds the zones and places the labels, dealt (zones 1 to n, never in order) or in
    // order (zone i for label i).
    void setImagesRandomPos(bool random);
    // The labels in order, fixed, under the waiting animation; the deal follows its end.
    void showImagesEnOrdre();
    // The labels in reading order (zone by zone), refreshing which zone holds which label.
    QList<VireloGraphicsEtiquetteV1 *> getListeEtiquettes();

    // 0 when the reading order is the story's or one of its alternatives, otherwise the
    // number of misplaced positions.
    int verifieReponse() override;
    // Shows the story's order; always -1.
    int donneReponse() override;

    // What tests and the host look at.
    VireloGraphicsEtiquetteViewV1 *getVueEtiquettes() const { return m_vue; }
    QList<VireloGraphicsEtiquetteV1 *> getEtiquettes() const { return m_etiquettes; }
    QList<QPointF> getZonePositions() const { return m_zones; }
    QSizeF getZoneSize() const { return m_tailleZone; }
    QList<int> getZonesOccupees() const { return m_zonesOccupees; }
    QList<QPair<int, int>> getResultats() const { return m_resultats; }
    // The waiting run of "montrer les images en ordre" (made when first asked for).
    GraphicsWidgetAttente *getAttente() const;
    QGraphicsPixmapItem *getSurbrillance() const { return m_surbrillance; }
    QStateMachine *getMachine() const { return m_machine; }
    QString getAideText() const { return m_aideText; }

signals:
    void exerciseExited();

public slots:
    void slotSequenceEntered() override;
    void slotPresenteSequenceEntered() override;
    void slotPresenteSequenceExited() override;
    void slotPresentationExerciceEntered() override;
    void slotRealisationExerciceEntered() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
    void slotAfficheCorrectionQuestionEntered() override;
    void slotFinCorrectionQuestionEntered() override;
    void slotAfficheVerificationQuestionEntered() override;
    void slotFinVerificationQuestionEntered() override;
    void slotContinueQuestionEntered() override;
    void slotFinQuestionEntered() override;
    void slotBilanExerciceEntered() override;
    // Centres the message pop-up in the work area, raised by 200 design pixels.
    void redimensionneBilan();
    void slotBilanSequenceEntered() override;
    void slotBilanSequenceExited() override;
    void slotQuitter() override;
    void resizeEvent(QResizeEvent *event);
    void showEvent(QShowEvent *event);
    // Lays the remote control, the board and the heads out against the display ratio.
    void setDimensionsWidgets() override;
    void etiquetteDeplacee(QPointF anciennePosition, QPointF nouveauCentre);
    void etiquetteClicGauchePressed(QPoint centre);
    void etiquetteClicGaucheReleased(QPoint centre);
    void etiquetteChanged(QGraphicsItem::GraphicsItemChange changement, QVariant valeur);
    void slotCreateMultiMediaWidget(VireloMultiMediaV1 *multimedia);
    void slotMultiMediaWidgetHidden();
    void moveEtiquetteToRandomPlace();
    void removeAttente();
    void stopAnimation();
    void stateAnimationHasChanged(QAbstractAnimation::State newState, QAbstractAnimation::State oldState);

private:
    bool ouvreModule();
    void refuseModule(const QString &titre, const QString &texte);
    void lisSequence();
    QString titreExercice(int index) const;
    QString alternatives(int index) const;
    QString dataPath(const QString &name) const;
    QGraphicsScene *sceneTravail() const;
    QGraphicsView *vueTravail() const;
    QGraphicsScene *sceneEtiquettes() const;
    QPointF placeAttente() const;
    void placeAttenteDansScene();
    // The waiting run, made at its first use when the sequence asked for one.
    GraphicsWidgetAttente *attente();
    int zoneContenant(const QPoint &point) const;
    // Zone of each label for a deal (label number -> zone).
    QList<int> distribue() const;
    void anime(VireloGraphicsEtiquetteV1 *label, const QPointF &to, int ms);
    // The judge of the current exercise: its steps, their texts and its alternative orders.
    OrderJudge judge() const;
    void retireEffetsCouleur(const QList<VireloGraphicsEtiquetteV1 *> &labels);
    void metTitreFenetre(const QString &titre);
    void montreMessage(const QString &titre, const QString &html);

    bool m_avecTexte = false;
    QString m_moduleDir;
    QPointer<QWidget> m_hote;
    VireloModuleConfigV1 *m_settings = nullptr;
    VireloGraphicsEtiquetteViewV1 *m_vue = nullptr;
    QPointer<QGraphicsProxyWidget> m_proxyVue;
    QPointer<QGraphicsProxyWidget> m_proxyMessage;
    QMap<int, QStringList> m_images;
    QMap<int, QStringList> m_textes;
    QMap<int, QStringList> m_sons;
    QList<VireloGraphicsEtiquetteV1 *> m_etiquettes;
    QList<QPointF> m_zones;
    QSizeF m_tailleZone = QSizeF(-1, -1);
    QList<int> m_zonesOccupees;
    QList<QPair<int, int>> m_resultats;
    bool m_montrerImagesEnOrdre = false;
    int m_dureeMontre = 5000;
    bool m_afficherBienPlacees = false;
    QGraphicsPixmapItem *m_surbrillance = nullptr;
    QPointer<GraphicsWidgetAttente> m_attente;
    // A waiting run the sequence asked for and not made yet, with its size and duration.
    bool m_attenteAFaire = false;
    QSize m_tailleAttente;
    int m_dureeAttente = 0;
    QPointer<QSequentialAnimationGroup> m_dernierGroupe;
    bool m_curseurCache = false;
    bool m_debug = false;
};

#endif // EXERCICEIMAGESENORDRE_H
