/*
 * Writes a module's summary into a text document from top to bottom with one cursor: title,
 * general details, instructions of the active kinds, totals, then a table of steps for each
 * exercise. The values passed in supply the content, and only the step pictures are read from
 * disk, from the module's folder. Each insertion starts where the previous one left the cursor, so
 * the order of the blocks and the cursor moves between them shape the result. Problems are shown
 * in red inside the text; nothing is returned to the caller.
 */
#include "vireloeditorsummary.h"

#include "virelopicturev1/virelopicturev1.h"

#include <QCoreApplication>
#include <QImage>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextListFormat>
#include <QTextTable>

void VireloEditorSummary::build(QTextDocument *document, const VireloEditorSummaryValues &values,
                                const std::function<void(Qt::Alignment)> &align)
{
    const VireloModuleConfigV1 &config = values.config;
    document->clear();
    QTextCursor cursor(document);

    QTextCharFormat title;
    title.setFontPointSize(18);
    QTextCharFormat label;
    label.setFontItalic(true);
    label.setFontPointSize(10);
    QTextCharFormat plain;
    plain.setFontItalic(false);
    plain.setFontPointSize(10);
    // Copied from plain, so a change to plain's size or slant made above this line also reaches
    // the red formats.
    QTextCharFormat red = plain;
    red.setForeground(Qt::red);
    QTextCharFormat bigRed = red;
    bigRed.setFontPointSize(14);
    QTextBlockFormat grey;
    grey.setBackground(Qt::lightGray);
    // Taken before any grey is applied, so that it can restore an ordinary paragraph after each
    // exercise title.
    const QTextBlockFormat normal = cursor.blockFormat();

    // The callback is optional, and calling an empty std::function would throw.
    if (align)
        align(Qt::AlignCenter);
    cursor.insertText(QCoreApplication::translate("VireloEditor", "Titre du module : "), plain);
    cursor.insertText(config.titre + QLatin1Char('\n'), title);
    // The flag only controls this banner. The red lines further down come from their own checks on
    // the steps.
    if (!values.valid) {
        for (const QString &line :
             { QCoreApplication::translate("VireloEditor", "Il y a quelque chose qui ne va pas !"),
               QCoreApplication::translate("VireloEditor", "Les lignes en rouge vous indiqueront où se situe l'erreur."),
               QCoreApplication::translate("VireloEditor", "Cliquez sur le bouton \"Retour\" en bas d'écran et faites les corrections nécessaires.") })
            cursor.insertText(line + QLatin1Char('\n'), bigRed);
    }

    if (align)
        align(Qt::AlignLeft);
    cursor.insertText(QCoreApplication::translate("VireloEditor", "Auteur : "), label);
    cursor.insertText(config.auteur + QLatin1Char('\n'), plain);
    cursor.insertText(QCoreApplication::translate("VireloEditor", "Description : "), label);
    cursor.insertText(values.description + QLatin1Char('\n'), plain);
    cursor.insertText(QCoreApplication::translate("VireloEditor", "Niveau de difficulté : "), label);
    cursor.insertText(QString::number(values.level) + QLatin1Char('\n'), plain);

    // Writes a heading with its text as a bullet. The extra block is added before the list is
    // made, and the cursor steps back over it, so that only the earlier block becomes a list item.
    // NextBlock then lands on the block outside the list, and the last insertBlock() leaves it as
    // a blank line; without this, what follows would carry a bullet too.
    const auto instruction = [&](const QString &heading, const QString &text) {
        cursor.insertText(heading + QLatin1Char('\n'), label);
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::Left);
        cursor.createList(QTextListFormat::ListDisc);
        cursor.insertText(text, plain);
        cursor.movePosition(QTextCursor::NextBlock);
        cursor.insertBlock();
    };
    // The newline already leaves the cursor in the document's last block, so NextBlock has nowhere
    // to go and insertBlock() adds the blank line.
    const auto note = [&](const QString &text) {
        cursor.insertText(text + QLatin1Char('\n'), label);
        cursor.movePosition(QTextCursor::NextBlock);
        cursor.insertBlock();
    };
    if (values.imagesEnOrdre)
        instruction(QCoreApplication::translate("VireloEditor", "Consigne Images en ordre"), values.consigneOrdre);
    if (values.afficherTexte)
        note(QCoreApplication::translate("VireloEditor", "Activité \"Images en ordre avec texte\" activée : les consignes sont les mêmes que pour l'activité Images en ordre."));
    if (values.associe)
        instruction(QCoreApplication::translate("VireloEditor", "Consigne Associe Textes et images"), values.consigneAssocie);
    // Listening has no instruction text to show, so its state is written out whether it is on or
    // off.
    note(values.ecoute ? QCoreApplication::translate("VireloEditor", "L'activité Ecoute est activée.")
                       : QCoreApplication::translate("VireloEditor", "L'activité Ecoute n'est pas activée."));
    if (values.enregistre)
        instruction(QCoreApplication::translate("VireloEditor", "Consigne Enregistre-toi"), values.consigneEnregistre);

    const int exercises = config.exercices.size();
    if (exercises > 1) {
        // This figure is the text held by the file, while the loop below runs over the exercises
        // in config.
        cursor.insertText(QCoreApplication::translate("VireloEditor", "Nombre d'exercices : %1 exercices.").arg(values.writtenExerciseCount)
                              + QLatin1Char('\t'),
                          plain);
    } else {
        cursor.insertText(QCoreApplication::translate("VireloEditor", " Nombre d'exercices : 1 exercice.") + QLatin1Char('\t'), plain);
    }
    int pictures = 0;
    // Counts steps, including those whose picture cannot be read: exercises of 4, 3 and 5 steps
    // give 12.
    for (const VireloModuleConfigV1::Exercice &exercice : config.exercices)
        pictures += exercice.etapes.size();
    cursor.insertText(QCoreApplication::translate("VireloEditor", "Nombre d'images %1.").arg(pictures) + QLatin1Char('\t'), plain);

    for (int i = 0; i < exercises; ++i) {
        const VireloModuleConfigV1::Exercice &exercice = config.exercices.at(i);
        cursor.insertText(QLatin1Char('\n') + QCoreApplication::translate("VireloEditor", "Exercice N°%1").arg(i + 1) + QLatin1Char('\t'),
                          plain);
        // A block format covers the whole paragraph, so the exercise number already inserted turns
        // grey along with the title. The title's newline opens a block that inherits the grey,
        // which is why the normal format is set again right after.
        cursor.setBlockFormat(grey);
        cursor.insertText(exercice.titre + QLatin1Char('\n'), title);
        cursor.setBlockFormat(normal);
        const int steps = exercice.etapes.size();
        cursor.insertText(QCoreApplication::translate("VireloEditor", "Nombre d'images dans l'exercice : %1").arg(steps) + QLatin1Char('\n'),
                          plain);
        // The minimum of 3 is written out both here and in the message, and matches
        // kMinPicturesPerExercise in vireloeditorsteps.h; the three have to change together.
        if (steps <= 2)
            cursor.insertText(QCoreApplication::translate("VireloEditor", "Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !")
                                  + QLatin1Char('\n'),
                              red);
        // insertTable() gives a null pointer for zero rows, and table is used after the loop
        // without a check.
        if (steps == 0)
            continue;
        QTextTable *table = cursor.insertTable(steps, 3);
        for (int j = 0; j < steps; ++j) {
            const VireloModuleConfigV1::Etape &etape = exercice.etapes.at(j);
            QTextCursor cell = table->cellAt(j, 0).firstCursorPosition();
            // A name that would lead out of the module's "data/" gives no picture.
            const QString path = VireloModuleConfigV1::dataFilePath(values.moduleDir, etape.image);
            // An empty path or an unreadable picture gives a null image, and the cell then stays
            // empty while the row keeps its text and sound.
            const QImage picture = path.isEmpty() ? QImage() : VireloPictureV1::read(path, QSize(64, 64));
            if (!picture.isNull())
                cell.insertImage(picture, QString());
            cell = table->cellAt(j, 1).firstCursorPosition();
            // A missing text is reported only when the matching exercise is on, as that one needs
            // it; otherwise the line is left blank.
            if (etape.texte.isEmpty() && values.associe)
                cell.insertText(QCoreApplication::translate("VireloEditor", "Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"")
                                    + QLatin1Char('\n'),
                                red);
            else
                cell.insertText(etape.texte + QLatin1Char('\n'), plain);
            // Outside the else, so the sound's name follows the red message as well as a normal
            // text.
            cell.insertText(etape.son + QLatin1Char('\n'), plain);
        }
        // Moves from the end of the last cell to the block after the table; otherwise the next
        // exercise would be written inside this one's table.
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }
}
