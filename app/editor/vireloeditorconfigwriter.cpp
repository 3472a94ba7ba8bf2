/*
 * Turns the editor's plain values into what a module stores: its configuration, the list of files
 * for its package and its metadata record. The three jobs are independent and share no state, so
 * each can be called alone with everything it needs passed in. The first picture's place in the
 * file list matters to the package, and the language label picked in the editor has to become a
 * code before the record can use it.
 */
#include "vireloeditorconfigwriter.h"

#include "vcard/vcard.h"
#include "virelolomv1/virelolomv1.h"

#include <QDir>
#include <QFileInfo>

VireloModuleConfigV1 VireloEditorConfigWriter::configuration(const VireloEditorModuleValues &values)
{
    VireloModuleConfigV1 config;
    config.version = QStringLiteral("1.2");
    config.titre = values.titre;
    config.auteur = values.auteur;
    config.langage = values.langage;
    config.montrerImagesEnOrdre = values.montrerImagesEnOrdre;
    config.dureeMontreImagesEnOrdre = values.dureeMontreImagesEnOrdre;
    config.afficherImagesBienPlacees = values.afficherImagesBienPlacees;
    // The editor counts difficulty from 1 and the stored configuration from 0, so 1 to 5 on screen
    // becomes 0 to 4 in the file.
    config.niveauDifficulte = values.niveauDifficulte - 1;
    config.enregistreAfficherTexte = values.enregistreAfficherTexte;
    config.lireTexte = values.lireTexte;
    config.associeLireTexte = values.associeLireTexte;
    // A kind the map does not hold counts as switched off. The keys do not follow the order of the
    // fields: the variant with texts is 4, although it sits next to 0.
    config.typeImagesEnOrdre = values.typeExercice.value(0, false);
    config.typeImagesEnOrdreAvecTexte = values.typeExercice.value(4, false);
    config.typeAssocieTexte = values.typeExercice.value(1, false);
    config.typeEnregistre = values.typeExercice.value(2, false);
    config.typeEcoute = values.typeExercice.value(3, false);
    config.consigneOrdre = values.consigneOrdre;
    config.consigneAssocie = values.consigneAssocie;
    config.consigneEnregistre = values.consigneEnregistre;
    config.consigneEcoute = values.consigneEcoute;
    for (int i = 0; i < values.exerciseCount; ++i) {
        VireloModuleConfigV1::Exercice exercice;
        exercice.titre = values.titresExercices.value(i);
        exercice.reponsesAlternatives = values.reponsesAlternatives.value(i);
        // An exercise without steps is written without any step entry.
        exercice.etapes =
            VireloModuleConfigV1::stepsFromMaps(values.images.value(i), values.textes.value(i), values.sons.value(i));
        config.exercices << exercice;
    }
    return config;
}

bool VireloEditorConfigWriter::write(const QString &moduleDir, const VireloEditorModuleValues &values, QString *error)
{
    return configuration(values).write(moduleDir, error);
}

// Returns full paths built on moduleDir; a folder that does not exist simply adds nothing.
QStringList VireloEditorConfigWriter::packageFiles(const QString &moduleDir, const QString &firstPicture)
{
    // Every file of the three folders, in each folder's own order; what lies below them (or
    // behind a link) is not the module's.
    QStringList files;
    for (const char *folder : { "/data/", "/data/sounds/", "/conf/" }) {
        const QString path = moduleDir + QLatin1String(folder);
        const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
        for (const QString &name : names)
            files << path + name;
    }
    // The package's thumbnail is made from the first picture of the list: the story's first
    // picture leads, not whichever file the folder happens to list first.
    const QString first = QFileInfo(firstPicture).absoluteFilePath();
    // The match compares absolute paths as text, so an empty firstPicture, or one outside the
    // three folders, leaves the order as it was. The move keeps the others in sequence: a, b, c
    // with c first becomes c, a, b.
    for (int i = 0; i < files.size(); ++i) {
        if (!firstPicture.isEmpty() && QFileInfo(files.at(i)).absoluteFilePath() == first) {
            files.move(i, 0);
            break;
        }
    }
    return files;
}

QString VireloEditorConfigWriter::languageCode(const VireloLOMV1 &lom, const QString &label)
{
    const QMap<QString, QString> vocabulary = lom.vroLOMgetLanguageVocabulary();
    // The map is walked in key order, so if two codes had the same label the lower code would be
    // returned.
    for (auto it = vocabulary.cbegin(); it != vocabulary.cend(); ++it) {
        if (it.value() == label)
            return it.key();
    }
    return QString();
}

void VireloEditorConfigWriter::writeRecord(VireloLOMV1 &lom, const QString &languageLabel, const QString &title,
                                           const QString &description, const QString &author, const QDate &today)
{
    // A label the vocabulary does not know gives an empty code, and that same code then goes to
    // the title, the description and the language.
    const QString code = languageCode(lom, languageLabel);
    lom.vroLOMsetGeneralTitle(code, title);
    lom.vroLOMsetGeneralDescription(code, description);
    vCard card;
    // The author is one free text, so the whole of it goes into the first part of the structured
    // name and is repeated as the formatted name.
    card.addLine(vCardLine::makeN(author, QString(), QString(), QString(), QString()));
    card.addLine(vCardLine(QStringLiteral("FN"), author, QList<vCardLineParam>()));
    card.addLine(vCardLine(QStringLiteral("NOTE"), QString(), QList<vCardLineParam>()));
    card.addLine(vCardLine::makeOrg(QString(), QStringList()));
    card.addLine(vCardLine(QStringLiteral("URL"), QString(), QList<vCardLineParam>()));
    lom.vroLOMaddLifeCycleContribution(QStringLiteral("author"), card, today);
    lom.vroLOMsetRightsCost(QStringLiteral("no"));
    lom.vroLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes"));
    lom.vroLOMsetAnnotationDate(today);
    lom.vroLOMsetGeneralLanguage(code);
}
