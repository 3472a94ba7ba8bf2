#ifndef VIRELOEDITORCONFIGWRITER_H
#define VIRELOEDITORCONFIGWRITER_H

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

class VireloLOMV1;

// What the editor holds of a module, as plain values: the general settings, the four
// instructions, and the exercises in maps keyed by exercise index (then step index).
struct VireloEditorModuleValues {
    QString titre;
    QString auteur;
    // The language as the language box shows it (its label, not its code).
    QString langage;
    bool montrerImagesEnOrdre = false;
    int dureeMontreImagesEnOrdre = 5000;
    bool afficherImagesBienPlacees = true;
    // As the editor shows it: 1 to 5.
    int niveauDifficulte = 1;
    bool enregistreAfficherTexte = false;
    bool lireTexte = false;
    bool associeLireTexte = false;
    // By kind: 0 pictures in order, 4 the same with texts, 1 match texts, 2 record, 3 listen.
    QMap<int, bool> typeExercice;
    // The instructions' texts as the instruction boxes give them (rich text).
    QString consigneOrdre;
    QString consigneAssocie;
    QString consigneEnregistre;
    QString consigneEcoute;
    // How many exercises the module has (the rows of the exercise list); the maps may hold
    // entries past it, which are not the module's.
    int exerciseCount = 0;
    QMap<int, QString> titresExercices;
    QMap<int, QString> reponsesAlternatives;
    QMap<int, QMap<int, QString>> images;
    QMap<int, QMap<int, QString>> textes;
    QMap<int, QMap<int, QString>> sons;
};

// What the editor writes of a module, without any widget: its "conf/modules.conf", the list
// of files that go into its package, and its metadata record.
class VireloEditorConfigWriter
{
public:
    // The module's configuration as it is stored.
    static VireloModuleConfigV1 configuration(const VireloEditorModuleValues &values);
    // Writes "conf/modules.conf" into `moduleDir`; false (with the reason in `error`) when the
    // file could not be written.
    static bool write(const QString &moduleDir, const VireloEditorModuleValues &values, QString *error = nullptr);

    // The files of the package: every file of "data/", "data/sounds/" and "conf/" (in each
    // folder's own order, nothing below them nor behind a link), `firstPicture` first when
    // it is one of them.
    static QStringList packageFiles(const QString &moduleDir, const QString &firstPicture);

    // The record's fields the save step fills in, for the language whose label is
    // `languageLabel`: title, description, the author's contribution (dated `today`), rights,
    // annotation date and language.
    static void writeRecord(VireloLOMV1 &lom, const QString &languageLabel, const QString &title,
                            const QString &description, const QString &author, const QDate &today);
    // The code of the language whose label is `label` in the record's vocabulary (empty when
    // there is none).
    static QString languageCode(const VireloLOMV1 &lom, const QString &label);
};

#endif // VIRELOEDITORCONFIGWRITER_H
