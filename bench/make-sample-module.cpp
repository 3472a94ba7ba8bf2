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
#include <QSettings>
#include <QSvgRenderer>

#include "benchapp.h"
#include "vcard/vcard.h"
#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"

namespace {

struct Line {
    QString name;
    QString text;
};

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
        lines << Line { line.section(QLatin1Char('|'), 0, 0), line.section(QLatin1Char('|'), 1) };
    }
    return lines;
}

bool renderPicture(const QString &svg, const QString &png)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(png, "PNG");
}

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
    if (steps.size() != 6 || instructions.size() != 4) {
        err << "the sources need 6 steps and 4 instructions\n";
        return 1;
    }

    VireloFileV1 module;
    const QDir dir = module.vroFileGetDirectory();
    dir.mkpath(QStringLiteral("conf"));
    dir.mkpath(QStringLiteral("data/sounds"));
    QStringList files { dir.absoluteFilePath(QStringLiteral("conf/modules.conf")) };

    for (const Line &step : steps) {
        const QString png = dir.absoluteFilePath(QStringLiteral("data/") + step.name + QStringLiteral(".png"));
        const QString ogg = dir.absoluteFilePath(QStringLiteral("data/") + step.name + QStringLiteral(".ogg"));
        if (!renderPicture(sources + QStringLiteral("/images/") + step.name + QStringLiteral(".svg"), png)
            || !QFile::copy(sources + QStringLiteral("/sons/") + step.name + QStringLiteral(".ogg"), ogg)) {
            err << "cannot prepare step " << step.name << "\n";
            return 1;
        }
        files << png << ogg;
    }
    for (const Line &instruction : instructions) {
        const QString ogg = dir.absoluteFilePath(QStringLiteral("data/sounds/") + instruction.name + QStringLiteral(".ogg"));
        if (!QFile::copy(sources + QStringLiteral("/sons/") + instruction.name + QStringLiteral(".ogg"), ogg)) {
            err << "cannot prepare instruction " << instruction.name << "\n";
            return 1;
        }
        files << ogg;
    }

    const QString title = QStringLiteral("Le petit chat");
    const QString author = QStringLiteral("Équipe Dunmarsh");
    {
        QSettings conf(files.first(), QSettings::IniFormat);
        conf.setIniCodec("UTF-8");
        conf.clear();
        conf.setValue(QStringLiteral("version"), QStringLiteral("1.2"));
        conf.setValue(QStringLiteral("titre"), title);
        conf.setValue(QStringLiteral("auteur"), author);
        conf.setValue(QStringLiteral("langage"), QStringLiteral("Français"));
        conf.setValue(QStringLiteral("montrerImagesEnOrdre"), true);
        conf.setValue(QStringLiteral("dureeMontreImagesEnOrdre"), 5000);
        conf.setValue(QStringLiteral("afficherImagesBienPlacees"), true);
        conf.setValue(QStringLiteral("niveauDifficulte"), 0);
        conf.setValue(QStringLiteral("enregistreaffichertexte"), true);
        conf.setValue(QStringLiteral("lireTexte"), true);
        conf.setValue(QStringLiteral("associeliretexte"), true);
        conf.setValue(QStringLiteral("typeImagesEnOrdre"), true);
        conf.setValue(QStringLiteral("typeImagesEnOrdreAvecTexte"), true);
        conf.setValue(QStringLiteral("typeAssocieTexte"), true);
        conf.setValue(QStringLiteral("typeEnregistre"), true);
        conf.setValue(QStringLiteral("typeEcoute"), true);
        conf.setValue(QStringLiteral("consigneOrdre"), instructionHtml(instructions.at(0).text));
        conf.setValue(QStringLiteral("consigneAssocie"), instructionHtml(instructions.at(1).text));
        conf.setValue(QStringLiteral("consigneEnregistre"), instructionHtml(instructions.at(2).text));
        conf.setValue(QStringLiteral("consigneEcoute"), instructionHtml(instructions.at(3).text));
        conf.beginGroup(QStringLiteral("sequence"));
        conf.beginWriteArray(QStringLiteral("exercice"));
        conf.setArrayIndex(0);
        conf.setValue(QStringLiteral("titre"), title);
        // Waking and drinking may come in either order.
        conf.setValue(QStringLiteral("reponsesAlternatives"), QStringLiteral("2,1,3,4,5,6;"));
        conf.beginWriteArray(QStringLiteral("etape"));
        for (int i = 0; i < steps.size(); ++i) {
            conf.setArrayIndex(i);
            conf.setValue(QStringLiteral("image"), steps.at(i).name + QStringLiteral(".png"));
            conf.setValue(QStringLiteral("texte"), steps.at(i).text);
            conf.setValue(QStringLiteral("son"), steps.at(i).name + QStringLiteral(".ogg"));
        }
        conf.endArray();
        conf.endArray();
        conf.endGroup();
        conf.sync();
        if (conf.status() != QSettings::NoError) {
            err << "cannot write modules.conf\n";
            return 1;
        }
    }

    QSharedPointer<VireloLOMV1> lom = module.vroFileGetLOM();
    lom->vroLOMsetGeneralTitle(QStringLiteral("fre"), title);
    lom->vroLOMaddGeneralDescription(QStringLiteral("fre"),
        QStringLiteral("La journée d'un petit chat en six images : à remettre en ordre, à associer à leurs textes, à raconter et à écouter."));
    for (const QString &keyword : { QStringLiteral("chat"), QStringLiteral("histoire"), QStringLiteral("lecture") })
        lom->vroLOMaddGeneralKeyword(QStringLiteral("fre"), keyword);
    vCard card;
    card.addLine(vCardLine(QStringLiteral("FN"), author, QList<vCardLineParam>()));
    lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), card, QDate::currentDate());

    if (!module.vroFileSetFileList(files, dir.absolutePath(), QStringLiteral("vro")) || !module.vroFileSave(target)) {
        err << "cannot write " << target << ": " << module.vroFileGetLastError() << "\n";
        return 1;
    }
    QTextStream(stdout) << module.fileName << "\n";
    return 0;
}
