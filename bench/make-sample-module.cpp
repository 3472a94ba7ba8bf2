// Builds the shipped module "Le petit chat" with the program's own package writer:
// renders the story's SVG pictures to PNG, takes the spoken step and instruction sounds,
// writes "conf/modules.conf" with every exercise kind switched on, fills the metadata
// record and saves the package.
//
//   vro-make-sample-module <sources folder (bench/sample-module)> <target .vro>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "benchapp.h"
#include "vcard/vcard.h"
#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"

namespace {

// One entry of a source list: name is the base of the file names, text is what the learner reads
// or is told.
struct Line {
    QString name;
    QString text;
};

// Reads one "name|text" entry per line, skipping blank lines and those starting with #. A file
// that cannot be opened gives an empty list, which main then rejects through its count check.
QList<Line> readLines(const QString &path)
{
    QList<Line> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first bar separates: "a|b|c" gives the name "a" and the text "b|c". A line
        // without a bar becomes a name with an empty text. Spaces next to the bar are kept, so one
        // before it would end up in the file names.
        lines << Line { line.section(QLatin1Char('|'), 0, 0), line.section(QLatin1Char('|'), 1) };
    }
    return lines;
}

// Draws at the size the SVG itself declares. The image has no alpha channel, so the white fill is
// what shows wherever the drawing is transparent.
bool renderPicture(const QString &svg, const QString &png)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting is ended before the image is saved.
    painter.end();
    return image.save(png, "PNG");
}

// Wraps plain text in a small HTML page. Escaping keeps characters of the text from being taken as
// markup: "a < b" becomes "a &lt; b".
QString instructionHtml(const QString &text)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                          "<body><p>%1</p></body></html>").arg(text.toHtmlEscaped());
}

} // namespace

int main(int argc, char *argv[])
{
    BENCH_APPLICATION(app, argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: vro-make-sample-module <sources folder> <target.vro>\n";
        return 2;
    }
    const QString sources = args.at(1);
    const QString target = args.at(2);
    const QList<Line> steps = readLines(sources + QStringLiteral("/histoire.txt"));
    const QList<Line> instructions = readLines(sources + QStringLiteral("/consignes.txt"));
    // The counts are fixed because the code below depends on them: the alternative order lists six
    // positions, and the instructions are read at indexes 0 to 3.
    if (steps.size() != 6 || instructions.size() != 4) {
        err << "the sources need 6 steps and 4 instructions\n";
        return 1;
    }

    VireloFileV1 module;
    const QDir dir = module.vroFileGetDirectory();
    dir.mkpath(QStringLiteral("conf"));
    dir.mkpath(QStringLiteral("data/sounds"));
    // Collects the absolute path of each file to be packed. The configuration is listed first
    // although it is written later, so conf.write has to succeed before the list is handed to the
    // module.
    QStringList files { dir.absoluteFilePath(QStringLiteral("conf/modules.conf")) };

    for (const Line &step : steps) {
        const QString png = dir.absoluteFilePath(QStringLiteral("data/") + step.name + QStringLiteral(".png"));
        const QString ogg = dir.absoluteFilePath(QStringLiteral("data/") + step.name + QStringLiteral(".ogg"));
        // QFile::copy does not overwrite, so a step name used twice stops the build here when the
        // second sound is copied.
        if (!renderPicture(sources + QStringLiteral("/images/") + step.name + QStringLiteral(".svg"), png)
            || !QFile::copy(sources + QStringLiteral("/sons/") + step.name + QStringLiteral(".ogg"), ogg)) {
            err << "cannot prepare step " << step.name << "\n";
            return 1;
        }
        files << png << ogg;
    }
    for (const Line &instruction : instructions) {
        // Instruction sounds get their own folder, so they do not collide with the step sounds in
        // data. The configuration fields set below do not name them; they reach the package
        // through the file list.
        const QString ogg = dir.absoluteFilePath(QStringLiteral("data/sounds/") + instruction.name + QStringLiteral(".ogg"));
        if (!QFile::copy(sources + QStringLiteral("/sons/") + instruction.name + QStringLiteral(".ogg"), ogg)) {
            err << "cannot prepare instruction " << instruction.name << "\n";
            return 1;
        }
        files << ogg;
    }

    const QString title = QStringLiteral("Le petit chat");
    const QString author = QStringLiteral("Équipe Dunmarsh");
    VireloModuleConfigV1 conf;
    conf.titre = title;
    conf.auteur = author;
    conf.langage = QStringLiteral("Français");
    conf.montrerImagesEnOrdre = true;
    conf.dureeMontreImagesEnOrdre = 5000;
    conf.afficherImagesBienPlacees = true;
    conf.niveauDifficulte = 0;
    conf.enregistreAfficherTexte = true;
    conf.lireTexte = true;
    conf.associeLireTexte = true;
    conf.typeImagesEnOrdre = true;
    conf.typeImagesEnOrdreAvecTexte = true;
    conf.typeAssocieTexte = true;
    conf.typeEnregistre = true;
    conf.typeEcoute = true;
    // Instructions are matched by position, not by name, so reordering the lines of consignes.txt
    // would swap the texts between exercises.
    conf.consigneOrdre = instructionHtml(instructions.at(0).text);
    conf.consigneAssocie = instructionHtml(instructions.at(1).text);
    conf.consigneEnregistre = instructionHtml(instructions.at(2).text);
    conf.consigneEcoute = instructionHtml(instructions.at(3).text);
    VireloModuleConfigV1::Exercice story;
    story.titre = title;
    // Waking and drinking may come in either order.
    story.reponsesAlternatives = VireloModuleConfigV1::alternativesValue({ { 2, 1, 3, 4, 5, 6 } });
    // The configuration stores bare file names, whereas the files themselves were placed under
    // data by the loop above.
    for (const Line &step : steps)
        story.etapes << VireloModuleConfigV1::Etape { step.name + QStringLiteral(".png"), step.text,
                                                      step.name + QStringLiteral(".ogg") };
    conf.exercices << story;
    QString why;
    if (!conf.write(dir.absolutePath(), &why)) {
        err << "cannot write modules.conf: " << why << "\n";
        return 1;
    }

    QSharedPointer<VireloLOMV1> lom = module.vroFileGetLOM();
    lom->vroLOMsetGeneralTitle(QStringLiteral("fre"), title);
    lom->vroLOMaddGeneralDescription(QStringLiteral("fre"),
        QStringLiteral("La journée d'un petit chat en six images : à remettre en ordre, à associer à leurs textes, à raconter et à écouter."));
    for (const QString &keyword : { QStringLiteral("chat"), QStringLiteral("histoire"), QStringLiteral("lecture") })
        lom->vroLOMaddGeneralKeyword(QStringLiteral("fre"), keyword);
    vCard card;
    card.addLine(vCardLine(QStringLiteral("FN"), author, QList<vCardLineParam>()));
    // The contribution carries the day of the run, so building again on another day changes the
    // metadata even with the same sources.
    lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), card, QDate::currentDate());

    // The save is attempted only if the file list was accepted, and the one message reports
    // whichever of the two failed. The metadata is filled in before this point so that it is in
    // place when the package is written.
    if (!module.vroFileSetFileList(files, dir.absolutePath(), QStringLiteral("vro")) || !module.vroFileSave(target)) {
        err << "cannot write " << target << ": " << module.vroFileGetLastError() << "\n";
        return 1;
    }
    QTextStream(stdout) << module.fileName << "\n";
    return 0;
}
