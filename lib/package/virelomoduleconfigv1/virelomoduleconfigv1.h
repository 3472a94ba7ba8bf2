#ifndef VIRELOMODULECONFIGV1_H
#define VIRELOMODULECONFIGV1_H

#include <QCoreApplication>
#include <QList>
#include <QString>

class QObject;
class QSettings;

// A module's configuration, "conf/modules.conf" inside its unpacked folder: which exercise
// kinds the module offers, its title, author and language, the exercise parameters, the
// four instructions and, in [sequence], its exercises with their steps.
//
// This is the one reader and writer of that file. The module editor fills a value and
// writes it; the editor, the home state, the print page and the four exercises read it,
// each with the defaults it applies to a missing key (`Reader`). The file is a QSettings
// INI file in UTF-8; files written by QSettings without a codec (\x escapes) read the same.
//
// Format versions: "1.2" is written here; a file whose "version" is "1" or missing is of
// the earlier format, whose with-texts flag is "afficherTexteImages" instead of
// "typeImagesEnOrdreAvecTexte". Everything else reads the same, and a version-"1" module
// becomes "1.2" the next time it is written.
//
// Nothing here shows a window, and nothing fails loudly: a missing file or key gives the
// reader's default, a hostile file (counts larger than its lists, negative counts, names
// pointing out of "data/") gives defaults or a refused path, never a crash. A module comes
// from other people: read() bounds what it costs (see the limits below) and tells its
// caller, through `refus` and `textesCoupes`, what the user must be told.
class VireloModuleConfigV1
{
    Q_DECLARE_TR_FUNCTIONS(VireloModuleConfigV1)

public:
    // What a module may hold. Beyond them read() refuses the file (too large a file, an
    // exercise or a step past the ceiling) or cuts the text (an over-long text).
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
    static constexpr int MaxExercices = 300;
    // The editor keeps eight pictures per exercise and the board deals nine; hand-made
    // modules with a few more still open (the exercises deal what they can).
    static constexpr int MaxEtapes = 64;
    static constexpr int MaxTitre = 500;       // the module's title, author, language, an exercise's title
    static constexpr int MaxTexte = 4000;      // a step's text
    static constexpr int MaxConsigne = 64000;  // an instruction (an HTML document)
    static constexpr int MaxNom = 255;         // a file name ("image", "son"), accepted orders

    // Who reads: each reader has its own defaults for missing keys.
    enum Reader {
        Editor,        // the module editor reopening a module
        HomeState,     // the main window's home state (the five type flags)
        PrintPage,     // the main window's print page (titles, pictures, texts)
        ImagesEnOrdre, // the pictures-in-order exercise, with or without texts
        AssocieTexte,  // the associate texts and pictures exercise
        Enregistre,    // the record-yourself exercise
        Ecoute         // the listen-to-the-story exercise
    };

    // One step of an exercise: names of files in the module's "data/" folder and a text.
    struct Etape {
        QString image; // picture file name ("photo.png"); see imageValue()
        QString texte; // plain text, may hold line breaks
        QString son;   // sound file name ("conte.ogg", "mic_photo.ogg"), empty for none
        bool operator==(const Etape &other) const;
        bool operator!=(const Etape &other) const { return !(*this == other); }
    };

    // One exercise of the sequence, its steps in step order.
    struct Exercice {
        QString titre;
        // The other accepted orders for the pictures-in-order exercise; see alternativeOrders().
        QString reponsesAlternatives;
        QList<Etape> etapes;
        bool operator==(const Exercice &other) const;
        bool operator!=(const Exercice &other) const { return !(*this == other); }
    };

    // The values of the file. A default-constructed value holds the editor's defaults.
    QString version = QStringLiteral("1");  // as read; write() always stores "1.2"
    QString titre;
    QString auteur;
    // The language as a label of the metadata language list ("Français"), never a code;
    // read() turns a stored code ("fre") into its label.
    QString langage;
    bool montrerImagesEnOrdre = false;      // show the right order before the exercise
    int dureeMontreImagesEnOrdre = 0;       // milliseconds
    bool afficherImagesBienPlacees = false; // mark well-placed pictures
    int niveauDifficulte = 0;               // 0 to 4
    // The level as the file holds it, for the exercises that show it as text; empty when
    // the key is missing (the editor's default is "0"). write() stores niveauDifficulte
    // and ignores this text, and comparisons leave it out.
    QString niveauDifficulteTexte;
    bool enregistreAfficherTexte = false;   // record and listen: texts under the pictures
    bool lireTexte = false;                 // pictures in order: the texts may be heard
    bool associeLireTexte = true;           // associate: the texts may be heard
    bool typeImagesEnOrdre = false;         // exercise kinds offered
    bool typeImagesEnOrdreAvecTexte = true;
    bool typeAssocieTexte = false;
    bool typeEnregistre = true;
    bool typeEcoute = true;
    QString consigneOrdre;                  // instructions, whole HTML documents
    QString consigneAssocie;
    QString consigneEnregistre;
    QString consigneEcoute;
    QList<Exercice> exercices;

    // Set by read(), left out of comparisons and never written. `refus` is the reason, in
    // the user's language, why the module cannot be used (no exercise, no text is read
    // then); `textesCoupes` says that at least one text was longer than its limit and was
    // cut to it.
    QString refus;
    bool textesCoupes = false;
    // The text to show the user after read(): the refusal, or that texts were cut, or empty.
    QString problemMessage() const;

    bool operator==(const VireloModuleConfigV1 &other) const;
    bool operator!=(const VireloModuleConfigV1 &other) const { return !(*this == other); }

    // The file's path: moduleDir + "/conf/modules.conf".
    static QString filePath(const QString &moduleDir);

    // A QSettings on the module's file, INI format, UTF-8, for a reader that keeps its own
    // settings object and reads keys one by one.
    static QSettings *open(const QString &moduleDir, QObject *parent = nullptr);

    // What `reader` takes for every missing key (a file without any key reads as this).
    // Every reader: "version" "1", texts empty, montrerImagesEnOrdre and
    // afficherImagesBienPlacees false, associeLireTexte true, the kinds offered in order
    // with texts, record and listen (in order without texts and associate not), no
    // exercise, niveauDifficulte 0. Then per reader:
    //   Editor         lireTexte false, dureeMontreImagesEnOrdre 0, enregistreAfficherTexte
    //                  false, niveauDifficulteTexte "0"
    //   ImagesEnOrdre  lireTexte true, dureeMontreImagesEnOrdre 5000
    //   Ecoute         enregistreAfficherTexte true
    //   the others     as the editor, but niveauDifficulteTexte empty
    // The associate exercise titles its presentation "Associer Textes et Images" when the
    // module's "titre" is empty or missing; that fallback is its own, not a default here.
    static VireloModuleConfigV1 defaults(Reader reader);

    // Reads the module's file with the defaults of `reader`. A missing file gives
    // defaults(reader). Arrays are read up to their "size", but never further than the
    // highest entry the file holds; an entry past MaxExercices or MaxEtapes, or a file
    // larger than MaxFileBytes, refuses the module (`refus`). Texts are cut to their limits.
    static VireloModuleConfigV1 read(const QString &moduleDir, Reader reader);
    // The same from a settings object opened on the file, at its top level (no group
    // begun); the object is left at its top level.
    static VireloModuleConfigV1 read(const QSettings &settings, Reader reader);

    // Writes the whole file: every earlier key is removed, then the twenty top-level keys
    // ("version" is "1.2"; a language given as a code is stored as its label) and the
    // exercises with exactly the steps they hold. Creates the "conf" folder when missing.
    // Returns false with a reason in `error` when the file cannot be written.
    bool write(const QString &moduleDir, QString *error = nullptr) const;

    // The with-texts flag as every reader takes it: "afficherTexteImages" when "version"
    // (default "1") is exactly "1", else "typeImagesEnOrdreAvecTexte"; default true.
    static bool withTextsFlag(const QSettings &settings);

    // The absolute path of the file a step's "image" or "son" value names in the module's
    // "data/" folder, or an empty text when the value is empty or would resolve outside
    // "data/": an absolute path, a ".." or "." component, an empty component, or a link on
    // the way. Files that do not exist yet are allowed; they are only named.
    static QString dataFilePath(const QString &moduleDir, const QString &value);

    // The "image" value for a step picture path: its last "/" part cut before the first
    // "." and followed by ".png" ("/x/data/vacances.ete.jpg" gives "vacances.png", an empty
    // path ".png").
    static QString imageValue(const QString &picturePath);
    // The "son" value for a step sound path: its last "/" part (empty for no sound).
    static QString soundValue(const QString &soundPath);

    // The steps of an exercise kept as maps from step index (0 upwards) to picture path,
    // text and sound path, as the editor keeps them: steps 0 to the greatest index found
    // in any map, a missing index giving empty texts; no step at all when the three maps
    // are empty. Picture and sound paths become values through imageValue() and
    // soundValue().
    template <class Map>
    static QList<Etape> stepsFromMaps(const Map &images, const Map &textes, const Map &sons)
    {
        int last = -1;
        for (const Map *map : { &images, &textes, &sons })
            if (!map->isEmpty())
                last = qMax(last, map->lastKey());
        QList<Etape> steps;
        for (int j = 0; j <= last; ++j) {
            const QString image = images.value(j);
            const QString son = sons.value(j);
            steps << Etape { imageValue(image), textes.value(j), son.isEmpty() ? QString() : soundValue(son) };
        }
        return steps;
    }

    // The accepted orders of a "reponsesAlternatives" value ("2,1,3;1,3,2;"): each order a
    // list of picture numbers counted from 1. Orders that are not an arrangement of the
    // numbers 1 to pictureCount are dropped.
    static QList<QList<int>> alternativeOrders(const QString &value, int pictureCount);
    // The value for accepted orders: numbers joined by ",", each order closed by ";".
    static QString alternativesValue(const QList<QList<int>> &orders);

    // The language as the editor's list shows it: a code of the metadata language list, or
    // a label of it in the interface language or in the program's own (French), becomes the
    // label in the interface language; anything else is kept unchanged.
    static QString languageLabel(const QString &stored);
    // The language code of a code or of such a label; empty when the list does not hold it.
    static QString languageCode(const QString &stored);
    // The language as written: the label in the program's own language (French), whatever
    // the interface language, so that the module keeps it for every reader; a text the list
    // does not hold is kept unchanged.
    static QString storedLanguage(const QString &language);
};

#endif // VIRELOMODULECONFIGV1_H
