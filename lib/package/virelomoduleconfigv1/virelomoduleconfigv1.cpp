/*
 * Loads a module's settings and exercises from its INI file into one value object and saves that
 * object back. read() starts from the reader's defaults, overlays what the file holds and, when a
 * size limit is passed, keeps only the reason. write() clears the file and rebuilds it from the
 * members. Both move the settings' current group along with their loops, so each begin needs its
 * matching end. The other helpers convert stored values: file names to paths, picture orders, and
 * languages between code and label. A new setting must be added to read(), write() and the
 * comparison together.
 */
#include "virelomoduleconfigv1.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "virelolomv1/virelolomv1.h"

namespace {

const QString kVersionEcrite = QStringLiteral("1.2");
const QString kVersionAncienne = QStringLiteral("1");
// The same flag under its key in the current format and in the earlier one; withTextsFlag()
// chooses between them by the version.
const QString kAvecTexte = QStringLiteral("typeImagesEnOrdreAvecTexte");
const QString kAvecTexteAncien = QStringLiteral("afficherTexteImages");

// A text value. A hand-written file may hold unquoted commas, which QSettings reads as a
// list: join it back rather than lose the text.
QString text(const QSettings &settings, const QString &key, const QString &fallback)
{
    const QVariant value = settings.value(key, fallback);
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// A text value cut to `limit` characters; `cut` is set when it was longer. A cut never
// splits a surrogate pair.
QString text(const QSettings &settings, const QString &key, const QString &fallback, int limit, bool *cut)
{
    QString value = text(settings, key, fallback);
    if (value.size() > limit) {
        // With a limit of 255, a high surrogate at index 254 would lose its partner at index 255,
        // so only 254 units are kept. The flag is set but never cleared here, which lets one flag
        // serve a whole series of calls.
        int keep = limit;
        if (keep > 0 && value.at(keep - 1).isHighSurrogate())
            --keep;
        value.truncate(keep);
        *cut = true;
    }
    return value;
}

bool flag(const QSettings &settings, const QString &key, bool fallback)
{
    return settings.value(key, fallback).toBool();
}

// The fallback covers two cases: a missing key, through value(), and a text that is no integer,
// through `ok`. Without the second test, "abc" would read as 0 whatever the reader's default.
int number(const QSettings &settings, const QString &key, int fallback)
{
    bool ok = false;
    const int value = settings.value(key, fallback).toInt(&ok);
    return ok ? value : fallback;
}

// How many entries of the array just begun may be read: its announced size, but never
// more than the highest entry the file holds, so that a forged size cannot make a reader
// loop over millions of empty entries. The caller refuses a count past its ceiling: a
// sparse file naming only a far entry would otherwise still cost that many.
int boundedSize(const QSettings &settings, int announced)
{
    // QSettings stores array entries as child groups named "1", "2" and so on, so the highest
    // number is also the count needed to reach it. This holds only right after beginReadArray(),
    // before setArrayIndex() moves into an entry.
    int highest = 0;
    for (const QString &group : settings.childGroups()) {
        bool ok = false;
        const int index = group.toInt(&ok);
        if (ok && index > highest)
            highest = index;
    }
    // An announced 1000000 with groups 1 to 3 gives 3, an announced 2 gives 2, and a negative or
    // missing size gives 0.
    return qBound(0, announced, highest);
}


// Maps code to label: languageLabel() looks up by key, languageCode() searches by value.
QMap<QString, QString> languages()
{
    return VireloLOMV1().vroLOMgetLanguageVocabulary();
}

} // namespace

bool VireloModuleConfigV1::Etape::operator==(const Etape &other) const
{
    return image == other.image && texte == other.texte && son == other.son;
}

bool VireloModuleConfigV1::Exercice::operator==(const Exercice &other) const
{
    return titre == other.titre && reponsesAlternatives == other.reponsesAlternatives && etapes == other.etapes;
}

bool VireloModuleConfigV1::operator==(const VireloModuleConfigV1 &o) const
{
    // The version takes part: a value still holding the default "1", once written and read back,
    // differs from the original because the file then says "1.2". Exercises and their steps
    // compare in list order.
    return version == o.version && titre == o.titre && auteur == o.auteur && langage == o.langage
        && montrerImagesEnOrdre == o.montrerImagesEnOrdre && dureeMontreImagesEnOrdre == o.dureeMontreImagesEnOrdre
        && afficherImagesBienPlacees == o.afficherImagesBienPlacees && niveauDifficulte == o.niveauDifficulte
        && enregistreAfficherTexte == o.enregistreAfficherTexte && lireTexte == o.lireTexte
        && associeLireTexte == o.associeLireTexte && typeImagesEnOrdre == o.typeImagesEnOrdre
        && typeImagesEnOrdreAvecTexte == o.typeImagesEnOrdreAvecTexte && typeAssocieTexte == o.typeAssocieTexte
        && typeEnregistre == o.typeEnregistre && typeEcoute == o.typeEcoute && consigneOrdre == o.consigneOrdre
        && consigneAssocie == o.consigneAssocie && consigneEnregistre == o.consigneEnregistre
        && consigneEcoute == o.consigneEcoute && exercices == o.exercices;
}

// An empty folder would give "/conf/modules.conf" at the file system's root; write() tests for
// that before it gets here.
QString VireloModuleConfigV1::filePath(const QString &moduleDir)
{
    return moduleDir + QStringLiteral("/conf/modules.conf");
}

QSettings *VireloModuleConfigV1::open(const QString &moduleDir, QObject *parent)
{
    // Without a parent the caller owns the object; read() and write() hold it in a scoped pointer.
    // The codec has to be set before the first value is read or written, or accented texts would
    // go through another encoding.
    auto *settings = new QSettings(filePath(moduleDir), QSettings::IniFormat, parent);
    settings->setIniCodec("UTF-8");
    return settings;
}

VireloModuleConfigV1 VireloModuleConfigV1::defaults(Reader reader)
{
    // The member initialisers in the header supply the shared defaults, so the switch changes only
    // what differs for one reader. Changing an initialiser therefore changes the result for the
    // readers that do not override it.
    VireloModuleConfigV1 d;
    switch (reader) {
    case Editor:
    case HomeState:
    case PrintPage:
        break;
    case ImagesEnOrdre:
        d.lireTexte = true;
        d.dureeMontreImagesEnOrdre = 5000;
        break;
    case AssocieTexte:
    case Enregistre:
        break;
    case Ecoute:
        d.enregistreAfficherTexte = true;
        break;
    }
    // The editor starts a missing level at 0; the exercises show the level as the file's
    // text, and show nothing when there is none.
    if (reader == Editor)
        d.niveauDifficulteTexte = QStringLiteral("0");
    return d;
}

bool VireloModuleConfigV1::withTextsFlag(const QSettings &settings)
{
    // Both keys are looked up in the current group, so this must be called at the top level, as
    // read() does before it enters "sequence". The version is compared as exact text: "1.0"
    // already selects the newer key.
    const bool ancien = settings.value(QStringLiteral("version"), kVersionAncienne).toString() == kVersionAncienne;
    return settings.value(ancien ? kAvecTexteAncien : kAvecTexte, true).toBool();
}

QString VireloModuleConfigV1::problemMessage() const
{
    // A refusal comes first because nothing of the module was kept, which makes shortened texts
    // irrelevant.
    if (!refus.isEmpty())
        return refus;
    if (textesCoupes)
        return tr("Certains textes de ce module sont trop longs : ils ont été raccourcis.");
    return QString();
}

VireloModuleConfigV1 VireloModuleConfigV1::read(const QString &moduleDir, Reader reader)
{
    const QFileInfo file(filePath(moduleDir));
    // A missing file, or a folder of that name, is no refusal: the caller gets plain defaults with
    // `refus` empty.
    if (!file.isFile())
        return defaults(reader);
    // The limit itself is still accepted: 8388608 bytes are read, one more is refused.
    if (file.size() > MaxFileBytes) {
        // Not even parsed: QSettings would hold the whole file in memory several times.
        VireloModuleConfigV1 c = defaults(reader);
        c.refus = tr("Le fichier de configuration de ce module est trop grand (%1 Mo, au plus %2 Mo) : "
                     "ce module ne peut pas être ouvert.")
                      .arg(file.size() / (1024 * 1024)).arg(MaxFileBytes / (1024 * 1024));
        return c;
    }
    QScopedPointer<QSettings> settings(open(moduleDir));
    return read(*settings, reader);
}

VireloModuleConfigV1 VireloModuleConfigV1::read(const QSettings &constSettings, Reader reader)
{
    // Reading arrays moves the settings' group; the caller's object is left as it was.
    QSettings &settings = const_cast<QSettings &>(constSettings);
    const VireloModuleConfigV1 d = defaults(reader);
    VireloModuleConfigV1 c = d;
    const QFileInfo file(settings.fileName());
    // Repeats the size test for callers that bring their own settings object and so do not pass
    // through the other read().
    if (file.isFile() && file.size() > MaxFileBytes) {
        c.refus = tr("Le fichier de configuration de ce module est trop grand (%1 Mo, au plus %2 Mo) : "
                     "ce module ne peut pas être ouvert.")
                      .arg(file.size() / (1024 * 1024)).arg(MaxFileBytes / (1024 * 1024));
        return c;
    }
    // One flag gathers the cuts of all the texts below. It points into `c`, so `c` must stay in
    // place as long as texts are being read.
    bool *cut = &c.textesCoupes;
    c.version = text(settings, QStringLiteral("version"), d.version, MaxNom, cut);
    c.titre = text(settings, QStringLiteral("titre"), d.titre, MaxTitre, cut);
    c.auteur = text(settings, QStringLiteral("auteur"), d.auteur, MaxTitre, cut);
    // The text is cut before the lookup, so the list is searched with the shortened text. A
    // language the list does not hold stays as that text.
    c.langage = languageLabel(text(settings, QStringLiteral("langage"), d.langage, MaxTitre, cut));
    c.montrerImagesEnOrdre = flag(settings, QStringLiteral("montrerImagesEnOrdre"), d.montrerImagesEnOrdre);
    c.dureeMontreImagesEnOrdre = number(settings, QStringLiteral("dureeMontreImagesEnOrdre"), d.dureeMontreImagesEnOrdre);
    c.afficherImagesBienPlacees = flag(settings, QStringLiteral("afficherImagesBienPlacees"), d.afficherImagesBienPlacees);
    c.niveauDifficulte = number(settings, QStringLiteral("niveauDifficulte"), d.niveauDifficulte);
    // The same key is read a second time as text: "3" gives 3 and "3", while "abc" gives the
    // default number but keeps "abc" as the text.
    c.niveauDifficulteTexte = text(settings, QStringLiteral("niveauDifficulte"), d.niveauDifficulteTexte, MaxNom, cut);
    c.enregistreAfficherTexte = flag(settings, QStringLiteral("enregistreaffichertexte"), d.enregistreAfficherTexte);
    c.lireTexte = flag(settings, QStringLiteral("lireTexte"), d.lireTexte);
    c.associeLireTexte = flag(settings, QStringLiteral("associeliretexte"), d.associeLireTexte);
    c.typeImagesEnOrdre = flag(settings, QStringLiteral("typeImagesEnOrdre"), d.typeImagesEnOrdre);
    c.typeImagesEnOrdreAvecTexte = withTextsFlag(settings);
    c.typeAssocieTexte = flag(settings, QStringLiteral("typeAssocieTexte"), d.typeAssocieTexte);
    c.typeEnregistre = flag(settings, QStringLiteral("typeEnregistre"), d.typeEnregistre);
    c.typeEcoute = flag(settings, QStringLiteral("typeEcoute"), d.typeEcoute);
    c.consigneOrdre = text(settings, QStringLiteral("consigneOrdre"), d.consigneOrdre, MaxConsigne, cut);
    c.consigneAssocie = text(settings, QStringLiteral("consigneAssocie"), d.consigneAssocie, MaxConsigne, cut);
    c.consigneEnregistre = text(settings, QStringLiteral("consigneEnregistre"), d.consigneEnregistre, MaxConsigne, cut);
    c.consigneEcoute = text(settings, QStringLiteral("consigneEcoute"), d.consigneEcoute, MaxConsigne, cut);

    settings.beginGroup(QStringLiteral("sequence"));
    // beginReadArray() runs while the arguments are evaluated, so boundedSize() already sees the
    // array's own child groups.
    const int exercices = boundedSize(settings, settings.beginReadArray(QStringLiteral("exercice")));
    // There is no early return here: the loop is skipped through `refus`, and the endArray() and
    // endGroup() calls below still bring the settings back to the top level.
    if (exercices > MaxExercices) {
        c.refus = tr("Ce module annonce %1 exercices, au plus %2 sont possibles : ce module ne peut pas être ouvert.")
                      .arg(exercices).arg(MaxExercices);
    }
    for (int i = 0; c.refus.isEmpty() && i < exercices; ++i) {
        // Indexes count from 0 here but the file counts from 1, so index 0 reads group "1".
        settings.setArrayIndex(i);
        Exercice exercice;
        exercice.titre = text(settings, QStringLiteral("titre"), QString(), MaxTitre, cut);
        exercice.reponsesAlternatives = text(settings, QStringLiteral("reponsesAlternatives"), QString(), MaxNom, cut);
        const int etapes = boundedSize(settings, settings.beginReadArray(QStringLiteral("etape")));
        // A refusal here stops the inner loop at once and the outer one at its next test. The
        // exercise is still appended, half filled, and goes away with the reset below.
        if (etapes > MaxEtapes) {
            c.refus = tr("L'exercice %1 de ce module annonce %2 images, au plus %3 sont possibles : "
                         "ce module ne peut pas être ouvert.")
                          .arg(i + 1).arg(etapes).arg(MaxEtapes);
        }
        for (int j = 0; c.refus.isEmpty() && j < etapes; ++j) {
            settings.setArrayIndex(j);
            exercice.etapes << Etape { text(settings, QStringLiteral("image"), QString(), MaxNom, cut),
                                       text(settings, QStringLiteral("texte"), QString(), MaxTexte, cut),
                                       text(settings, QStringLiteral("son"), QString(), MaxNom, cut) };
        }
        settings.endArray();
        c.exercices << exercice;
    }
    settings.endArray();
    settings.endGroup();
    if (!c.refus.isEmpty()) {
        // Nothing of a refused module is used.
        const QString refus = c.refus;
        // The assignment overwrites `refus` too, hence the copy taken before it. It also clears
        // `textesCoupes`, so a refused module never reports cut texts.
        c = d;
        c.refus = refus;
    }
    return c;
}

bool VireloModuleConfigV1::write(const QString &moduleDir, QString *error) const
{
    // Each failure path logs the reason, hands it over if the caller gave a place for it, and
    // returns false. On success `error` is left untouched.
    auto fail = [error](const QString &why) {
        qDebug() << "Erreur d'ecriture du fichier de conf" << why;
        if (error)
            *error = why;
        return false;
    };
    if (moduleDir.isEmpty())
        return fail(QStringLiteral("no module folder"));
    if (!QDir(moduleDir).mkpath(QStringLiteral("conf")))
        return fail(QStringLiteral("cannot create ") + moduleDir + QStringLiteral("/conf"));

    QScopedPointer<QSettings> settings(open(moduleDir));
    // Without this, saving two exercises over an earlier five would leave the groups of the last
    // three in the file, along with the earlier format's with-texts key.
    settings->clear();
    // The constant is written, not the member, which may still hold "1". It must agree with the
    // with-texts key written below, since withTextsFlag() picks the key from this version.
    settings->setValue(QStringLiteral("version"), kVersionEcrite);
    settings->setValue(QStringLiteral("titre"), titre);
    settings->setValue(QStringLiteral("auteur"), auteur);
    settings->setValue(QStringLiteral("langage"), storedLanguage(langage));
    settings->setValue(QStringLiteral("montrerImagesEnOrdre"), montrerImagesEnOrdre);
    settings->setValue(QStringLiteral("dureeMontreImagesEnOrdre"), dureeMontreImagesEnOrdre);
    settings->setValue(QStringLiteral("afficherImagesBienPlacees"), afficherImagesBienPlacees);
    settings->setValue(QStringLiteral("niveauDifficulte"), niveauDifficulte);
    settings->setValue(QStringLiteral("enregistreaffichertexte"), enregistreAfficherTexte);
    settings->setValue(QStringLiteral("lireTexte"), lireTexte);
    settings->setValue(QStringLiteral("associeliretexte"), associeLireTexte);
    settings->setValue(QStringLiteral("typeImagesEnOrdre"), typeImagesEnOrdre);
    settings->setValue(kAvecTexte, typeImagesEnOrdreAvecTexte);
    settings->setValue(QStringLiteral("typeAssocieTexte"), typeAssocieTexte);
    settings->setValue(QStringLiteral("typeEnregistre"), typeEnregistre);
    settings->setValue(QStringLiteral("typeEcoute"), typeEcoute);
    settings->setValue(QStringLiteral("consigneOrdre"), consigneOrdre);
    settings->setValue(QStringLiteral("consigneAssocie"), consigneAssocie);
    settings->setValue(QStringLiteral("consigneEnregistre"), consigneEnregistre);
    settings->setValue(QStringLiteral("consigneEcoute"), consigneEcoute);

    settings->beginGroup(QStringLiteral("sequence"));
    // Passing the size stores it up front, so an empty list is written with size 0, and an
    // exercise without steps likewise.
    settings->beginWriteArray(QStringLiteral("exercice"), exercices.size());
    for (int i = 0; i < exercices.size(); ++i) {
        const Exercice &exercice = exercices.at(i);
        settings->setArrayIndex(i);
        settings->setValue(QStringLiteral("titre"), exercice.titre);
        settings->setValue(QStringLiteral("reponsesAlternatives"), exercice.reponsesAlternatives);
        settings->beginWriteArray(QStringLiteral("etape"), exercice.etapes.size());
        for (int j = 0; j < exercice.etapes.size(); ++j) {
            const Etape &etape = exercice.etapes.at(j);
            settings->setArrayIndex(j);
            settings->setValue(QStringLiteral("image"), etape.image);
            settings->setValue(QStringLiteral("texte"), etape.texte);
            settings->setValue(QStringLiteral("son"), etape.son);
        }
        settings->endArray();
    }
    settings->endArray();
    settings->endGroup();
    // Values set so far may exist only in memory. sync() brings them to disk, so the status tested
    // next includes a failure to write the file.
    settings->sync();

    switch (settings->status()) {
    case QSettings::NoError:
        qDebug() << "Ecriture du fichier de conf OK";
        return true;
    case QSettings::AccessError:
        return fail(QStringLiteral("cannot write ") + filePath(moduleDir));
    case QSettings::FormatError:
        return fail(QStringLiteral("Mauvais format du fichier de conf"));
    }
    return fail(QStringLiteral("Erreur inconnue lors de l'écriture du fichier de conf"));
}

// Refuses in three stages: by the text of the value, by links found on the way, and by comparing
// real locations. The path returned is the plain absolute one, with links above the module folder
// left unresolved.
QString VireloModuleConfigV1::dataFilePath(const QString &moduleDir, const QString &value)
{
    if (moduleDir.isEmpty() || value.isEmpty() || QDir::isAbsolutePath(value) || value.contains(QChar(0)))
        return QString();
    const QStringList parts = value.split(QLatin1Char('/'));
    // Whole components are compared, so "..photo.png" is accepted while "../photo.png", "a//b.png"
    // and "a/" are refused.
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();

    // No link anywhere from the module folder down: a link inside a module could point at
    // any file of the user's, which the program would then read, play or copy.
    QString path = QDir(moduleDir).absolutePath();
    // For "img/a.png" this tests data, data/img and data/img/a.png in turn. The module folder
    // itself is not tested, because absolutePath() leaves links in it as they are.
    for (const QString &step : QStringList { QStringLiteral("data") } + parts) {
        path += QLatin1Char('/') + step;
        if (QFileInfo(path).isSymLink())
            return QString();
    }
    // The module folder itself may lie under a linked folder (a linked /tmp): compare
    // real paths, which only exist for what exists.
    const QString dataDir = QDir(moduleDir).absoluteFilePath(QStringLiteral("data"));
    const QString realData = QFileInfo(dataDir).canonicalFilePath();
    const QString realFile = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for what does not exist, so a file not yet created skips this
    // test. The added "/" keeps a sibling such as "data2" from matching as a prefix of "data".
    if (!realData.isEmpty() && !realFile.isEmpty() && !realFile.startsWith(realData + QLatin1Char('/')))
        return QString();
    return path;
}

QString VireloModuleConfigV1::imageValue(const QString &picturePath)
{
    // A path without "/" is its own last part, so "photo.jpg" gives "photo.png".
    return picturePath.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0) + QStringLiteral(".png");
}

QString VireloModuleConfigV1::soundValue(const QString &soundPath)
{
    return soundPath.section(QLatin1Char('/'), -1);
}

QList<QList<int>> VireloModuleConfigV1::alternativeOrders(const QString &value, int pictureCount)
{
    QList<QList<int>> orders;
    if (pictureCount <= 0)
        return orders;
    for (const QString &entry : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList numbers = entry.split(QLatin1Char(','));
        if (numbers.size() != pictureCount)
            continue;
        QList<int> order;
        // Pictures count from 1, so one extra slot makes the number itself the index; slot 0 stays
        // unused.
        QVector<bool> seen(pictureCount + 1, false);
        for (const QString &n : numbers) {
            bool ok = false;
            const int picture = n.trimmed().toInt(&ok);
            // The range is tested before `seen` is indexed, so a number such as 99 never reaches
            // the vector. Leaving early keeps `order` too short, which is what drops it below: for
            // three pictures, "1,1,3" stops with one number.
            if (!ok || picture < 1 || picture > pictureCount || seen.at(picture))
                break;
            seen[picture] = true;
            order << picture;
        }
        // A full length means that many different numbers from 1 to pictureCount, which is exactly
        // one arrangement of them.
        if (order.size() == pictureCount)
            orders << order;
    }
    return orders;
}

QString VireloModuleConfigV1::alternativesValue(const QList<QList<int>> &orders)
{
    QString value;
    for (const QList<int> &order : orders) {
        QStringList numbers;
        for (int picture : order)
            numbers << QString::number(picture);
        // The closing ";" after the last order is harmless on reading, since alternativeOrders()
        // skips empty parts. No order is checked here; an unsuitable one is dropped only when read
        // back.
        value += numbers.join(QLatin1Char(',')) + QLatin1Char(';');
    }
    return value;
}

QString VireloModuleConfigV1::languageLabel(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    const QString code = languageCode(stored);
    // An unknown language passes through, so a text typed by hand survives reading, and
    // storedLanguage() keeps it on writing too.
    return code.isEmpty() ? stored : languages().value(code);
}

QString VireloModuleConfigV1::languageCode(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    const QMap<QString, QString> list = languages();
    // Codes are tried before labels, so a text that is both counts as the code.
    if (list.contains(stored))
        return stored;
    // A label shown by the list in the interface language, or the one written under the
    // program's own: a module written under French stays in its language under English.
    const QString shown = list.key(stored);
    // key() gives an empty text when no label matches, which leads to the second search. With an
    // English interface, "Français" may be missing from the shown labels and is then found among
    // the program's own.
    return shown.isEmpty() ? VireloLOMV1::vroLOMgetLanguageSourceLabels().key(stored) : shown;
}

QString VireloModuleConfigV1::storedLanguage(const QString &language)
{
    const QString code = languageCode(language);
    // Mirrors languageLabel() but takes the label from the program's own list: "fre" and its label
    // in the interface language are both written as "Français".
    return code.isEmpty() ? language : VireloLOMV1::vroLOMgetLanguageSourceLabels().value(code);
}
