#ifndef VIRELOEDITORSUMMARY_H
#define VIRELOEDITORSUMMARY_H

#include <QString>
#include <Qt>
#include <functional>

#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

class QTextDocument;

// What the module's summary shows: the configuration as written (and read back), and what
// only the editor's boxes hold.
struct VireloEditorSummaryValues {
    VireloModuleConfigV1 config;
    // The module's unpacked folder, where the steps' pictures are read from.
    QString moduleDir;
    // Whether the module can be tried, saved and published.
    bool valid = true;
    QString description;
    int level = 1;
    bool imagesEnOrdre = false;
    bool afficherTexte = false;
    bool associe = false;
    bool ecoute = false;
    bool enregistre = false;
    // The instructions as plain text.
    QString consigneOrdre;
    QString consigneAssocie;
    QString consigneEnregistre;
    // The exercise count as the file holds it ("sequence/exercice/size").
    QString writtenExerciseCount;
};

// Builds the module's summary, the document the print page shows and prints, without any
// widget.
class VireloEditorSummary
{
public:
    // Fills `document` (emptied first). `align` is told where the text's alignment changes
    // (centred for the title, left for the rest), for the page that shows the document.
    static void build(QTextDocument *document, const VireloEditorSummaryValues &values,
                      const std::function<void(Qt::Alignment)> &align = std::function<void(Qt::Alignment)>());
};

#endif // VIRELOEDITORSUMMARY_H
