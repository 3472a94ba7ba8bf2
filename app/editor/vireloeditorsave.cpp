#include "vireloeditor.h"

#include "vireloeditorhost.h"
#include "virelopicturev1/virelopicturev1.h"
#include "vireloeditorform.h"

#include "vcard/vcard.h"
#include "vireloapplicationv1/vireloapplicationv1.h"
#include "vireloboxfilemanagerv1/vireloboxfilemanagerv1.h"
#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelomoduleconfigv1/virelomoduleconfigv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "virelomultimediav1/vireloinstructionv1.h"
#include "virelotextev1/virelotextev1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextListFormat>
#include <QTextTable>

namespace {

// The first of the files that cannot be read (empty when all can). The package writer leaves
// such a file out and still reports success, which would give the teacher a module without
// one of its pictures or sounds while telling them it was saved.
QString firstUnreadable(const QStringList &files)
{
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return path;
    }
    return QString();
}

} // namespace

// --- Export ------------------------------------------------------------------------------

bool VireloEditor::exportUnit()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    if (!m_vireloFile || m_repertoireTemporaire.isEmpty())
        return false;

    // Every file of the three folders, in each folder's own order; what lies below them (or
    // behind a link) is not the module's.
    QStringList files;
    for (const char *folder : { "/data/", "/data/sounds/", "/conf/" }) {
        const QString path = m_repertoireTemporaire + QLatin1String(folder);
        const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
        for (const QString &name : names)
            files << path + name;
    }
    // The package's thumbnail is made from the first picture of the list: the story's first
    // picture leads, not whichever file the folder happens to list first.
    const QString first = QFileInfo(m_images.value(0).value(0)).absoluteFilePath();
    for (int i = 0; i < files.size(); ++i) {
        if (!m_images.value(0).value(0).isEmpty() && QFileInfo(files.at(i)).absoluteFilePath() == first) {
            files.move(i, 0);
            break;
        }
    }
    if (m_localDebug)
        qDebug() << "Liste des fichiers" << files;

    if (const QSharedPointer<VireloLOMV1> lom = m_vireloFile->vroFileGetLOM()) {
        QString code;
        const QString label = ui->cbLangueRessource->currentText();
        const QMap<QString, QString> vocabulary = lom->vroLOMgetLanguageVocabulary();
        for (auto it = vocabulary.cbegin(); it != vocabulary.cend(); ++it) {
            if (it.value() == label) {
                code = it.key();
                break;
            }
        }
        lom->vroLOMsetGeneralTitle(code, ui->leTitreGeneral->text());
        lom->vroLOMsetGeneralDescription(code, ui->teDescription->toPlainText());
        const QString author = ui->leAuteur->text();
        vCard card;
        card.addLine(vCardLine::makeN(author, QString(), QString(), QString(), QString()));
        card.addLine(vCardLine(QStringLiteral("FN"), author, QList<vCardLineParam>()));
        card.addLine(vCardLine(QStringLiteral("NOTE"), QString(), QList<vCardLineParam>()));
        card.addLine(vCardLine::makeOrg(QString(), QStringList()));
        card.addLine(vCardLine(QStringLiteral("URL"), QString(), QList<vCardLineParam>()));
        lom->vroLOMaddLifeCycleContribution(QStringLiteral("author"), card, QDate::currentDate());
        lom->vroLOMsetRightsCost(QStringLiteral("no"));
        lom->vroLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes"));
        lom->vroLOMsetAnnotationDate(QDate::currentDate());
        lom->vroLOMsetGeneralLanguage(code);
    }

    return m_vireloFile->vroFileSetFileList(files, QDir(m_repertoireTemporaire).absolutePath(), QStringLiteral("vro"));
}

// --- Saving ------------------------------------------------------------------------------

bool VireloEditor::prepareForPackaging()
{
    saveCurrentExercise();
    writeTemporaryConfigFile();
    if (exportUnit())
        return true;
    if (m_localDebug)
        qDebug() << "      Export echoue";
    return false;
}

void VireloEditor::on_btnSaveUnit_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    if (!prepareForPackaging())
        return;
    const QString unreadable = firstUnreadable(m_vireloFile->vroFileGetFileList(true));
    if (!unreadable.isEmpty()) {
        // Nothing is written: the previous package stays as it was.
        auto *box = new VireloMessageBoxV1(tr("Enregistrement"),
                                           tr("Le fichier « %1 » du module ne peut pas être lu : le module n'a pas été enregistré.")
                                               .arg(QDir(m_repertoireTemporaire).relativeFilePath(unreadable)),
                                           true, mainWindowWidget());
        box->show();
        return;
    }
    // The box file manager proposes the title as file name: blanks at the ends or doubled
    // would give separators there.
    m_vireloFile->title = VireloApplicationV1::normalizeFileName(ui->leTitreGeneral->text().simplified());
    m_savePending = true;
    emit signalVroEditorSaveUnit();
}

void VireloEditor::slotVroEditorFileBoxSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                             QString path, bool ok)
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << location << path << ok;
    // A file of the module that went before the package was written is missing from it.
    if (ok && m_vireloFile && !firstUnreadable(m_vireloFile->vroFileGetFileList(true)).isEmpty())
        ok = false;
    // The box file manager has told the teacher why its save failed, over the window: a
    // second message saying only that it failed would hide the reason.
    if (!ok) {
        auto *box = qobject_cast<VireloBoxFileManagerV1 *>(sender());
        if (box && !box->vroGetLastSaveError().isEmpty())
            return;
    }
    QString text;
    if (ok) {
        QString place;
        switch (location) {
        case VireloBoxFileManagerV1::vroPC:
            place = tr("votre ordinateur");
            break;
        case VireloBoxFileManagerV1::vroBoxPerso:
            place = tr("votre vroBox personnelle");
            break;
        case VireloBoxFileManagerV1::vroBoxShare:
            place = tr("une vroBox partagée");
            break;
        case VireloBoxFileManagerV1::vroMediatheque:
            place = tr("Virelo-Médiathèque");
            break;
        default:
            place = tr("un endroit inconnu");
            break;
        }
        text = tr("Votre fichier a été enregistré dans ") + place;
        if (!path.isEmpty())
            text += tr(" sous le nom : ") + path.section(QLatin1Char('/'), -1).toHtmlEscaped();
        // On the disk the teacher also needs the folder to find the package again.
        const QString folder = path.section(QLatin1Char('/'), 0, -2);
        if (location == VireloBoxFileManagerV1::vroPC && !folder.isEmpty())
            text += QStringLiteral("<br/>") + tr("dans le dossier : %1").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
    } else {
        text = tr("Votre fichier n'a pas pu être enregistré...");
    }
    auto *box = new VireloMessageBoxV1(tr("Enregistrement"), text, true, mainWindowWidget());
    if (ok)
        box->setWink(true);
    box->show();
    // Saved: the window's modified mark goes, and what waited for the save goes on.
    saveEnded(ok);
}

void VireloEditor::slotVroEditorFileSaved(VireloBoxFileManagerV1::enumVireloBoxFileManagerSavingLocation location,
                                          QString path, bool ok)
{
    Q_UNUSED(location)
    Q_UNUSED(path)
    Q_UNUSED(ok)
    slotVroEditorChangePageRequested(4);
}

// --- Trying ------------------------------------------------------------------------------

void VireloEditor::on_btnTrySettings_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    if (!prepareForPackaging())
        return;
    QWidget *parent = mainWindowWidget();
    if (auto *host = dynamic_cast<VireloEditorHost *>(m_mainWindow.data())) {
        if (QGraphicsView *home = host->editorHostHomePage())
            parent = home;
    }
    auto *box = new VireloMessageBoxV1(tr("Passage en mode essai..."),
                                       tr("Vous êtes en mode <b>essai</b>. Si les paramètres des exercices vous "
                                          "conviennent, revenez dans l'éditeur pour <b>enregistrer</b> ou <b>publier</b>."),
                                       true, parent);
    box->setMode(VireloMessageBoxV1::vroOKButton);
    box->show();
    emit signalVroEditorTrySettings(m_vireloFile);
}

// --- Publishing --------------------------------------------------------------------------

void VireloEditor::on_btnMediathequePush_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    // Publishing sends as the signed-in teacher: without the sign-in the wizard could only
    // fail at its end. It opens once the sign-in succeeds; cancelling it leaves the teacher
    // on the save step.
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    if (manager && manager->vroGetSSOStatus() != 1) {
        m_publishAwaitsSignIn = true;
        manager->setSSOSuccessCallback(this, SLOT(slotVroEditorPublishSignInEnded()));
        manager->setSSOFailureCallback(this, SLOT(slotVroEditorPublishSignInEnded()));
        manager->vroSSOLogin();
        return;
    }
    m_publishAwaitsSignIn = false;
    writeTemporaryConfigFile();
    if (!exportUnit() && m_localDebug)
        qDebug() << "      Export echoue";
    ui->swAssistant->setCurrentWidget(ui->pageEditorMediathequePush);
    m_stepBar->hide();
    ui->vroMediathequePush->show();
    ui->vroMediathequePush->vroSetFile(m_vireloFile);
    ui->frBtnSave->hide();
}

void VireloEditor::slotVroEditorPublishSignInEnded()
{
    // Only the "Publier" that asked, while the teacher is still on the save step: a hook
    // left armed by a cancelled sign-in opens nothing at a later one.
    const bool asked = m_publishAwaitsSignIn;
    m_publishAwaitsSignIn = false;
    VireloNetworkAccessManagerV1 *manager = VireloNetworkAccessManagerV1::vroShared();
    if (asked && manager && manager->vroGetSSOStatus() == 1 && isVisible()
        && ui->swAssistant->currentWidget() == ui->pageEditorSave)
        on_btnMediathequePush_clicked();
}

void VireloEditor::slotVroEditorFileUploaded(int code)
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO << code;
    if (code != 1) {
        // The publishing widget tells the teacher; its page stays for another try.
        if (m_localDebug)
            qDebug() << "     Erreur d'upload";
        return;
    }
    slotVroEditorChangePageRequested(4);
    m_stepBar->show();
    mainWindowWidget()->setWindowModified(false);
    // The wizard goes as soon as it has sent: the teacher is told it worked and where the
    // module is now found.
    const QString title = ui->leTitreGeneral->text().simplified();
    auto *box = new VireloMessageBoxV1(
        tr("Publication"),
        tr("Votre module « %1 » a été publié dans Virelo-Médiathèque.").arg(title.toHtmlEscaped()) + QStringLiteral("<br/><br/>")
            + tr("Vous le retrouverez dans la médiathèque en cherchant son titre : menu « Fichier », « Ouvrir un module... », "
                 "bouton « Médiathèque »."),
        true, mainWindowWidget());
    box->setWink(true);
    box->show();
}

void VireloEditor::slotVroEditorMediathequePushClosed()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    m_stepBar->show();
    slotVroEditorChangePageRequested(4);
}

// --- Summary -----------------------------------------------------------------------------

void VireloEditor::on_btnShowAbstract_clicked()
{
    if (m_localDebug)
        qDebug() << " ++++++++ " << Q_FUNC_INFO;
    emit signalVroEditorPrintPage();
    writeAbstract();
}

void VireloEditor::writeAbstract()
{
    auto *host = dynamic_cast<VireloEditorHost *>(m_mainWindow.data());
    VireloTexteV1 *page = host ? host->editorHostTextPage() : nullptr;
    if (!page || !m_settings)
        return;
    writeTemporaryConfigFile();
    // The file as just written, read the way every other reader of the module reads it.
    const VireloModuleConfigV1 config = VireloModuleConfigV1::read(*m_settings, VireloModuleConfigV1::Editor);

    QTextDocument *document = page->document();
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
    QTextCharFormat red = plain;
    red.setForeground(Qt::red);
    QTextCharFormat bigRed = red;
    bigRed.setFontPointSize(14);
    QTextBlockFormat grey;
    grey.setBackground(Qt::lightGray);
    const QTextBlockFormat normal = cursor.blockFormat();

    page->setAlignement(Qt::AlignCenter);
    cursor.insertText(tr("Titre du module : "), plain);
    cursor.insertText(config.titre + QLatin1Char('\n'), title);
    if (!checkDatas()) {
        for (const QString &line : { tr("Il y a quelque chose qui ne va pas !"),
                                     tr("Les lignes en rouge vous indiqueront où se situe l'erreur."),
                                     tr("Cliquez sur le bouton \"Retour\" en bas d'écran et faites les corrections nécessaires.") })
            cursor.insertText(line + QLatin1Char('\n'), bigRed);
    }

    page->setAlignement(Qt::AlignLeft);
    cursor.insertText(tr("Auteur : "), label);
    cursor.insertText(config.auteur + QLatin1Char('\n'), plain);
    cursor.insertText(tr("Description : "), label);
    cursor.insertText(ui->teDescription->toPlainText() + QLatin1Char('\n'), plain);
    cursor.insertText(tr("Niveau de difficulté : "), label);
    cursor.insertText(QString::number(ui->sbLevel->value()) + QLatin1Char('\n'), plain);

    const auto instruction = [&](const QString &heading, const VireloInstructionV1 *box) {
        cursor.insertText(heading + QLatin1Char('\n'), label);
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::Left);
        cursor.createList(QTextListFormat::ListDisc);
        cursor.insertText(box->instructionPlainText(), plain);
        cursor.movePosition(QTextCursor::NextBlock);
        cursor.insertBlock();
    };
    const auto note = [&](const QString &text) {
        cursor.insertText(text + QLatin1Char('\n'), label);
        cursor.movePosition(QTextCursor::NextBlock);
        cursor.insertBlock();
    };
    if (ui->chkbImagesEnOrdre->isChecked())
        instruction(tr("Consigne Images en ordre"), ui->vroInstructionImagesEnOrdre);
    if (ui->chkbAfficherTexte->isChecked())
        note(tr("Activité \"Images en ordre avec texte\" activée : les consignes sont les mêmes que pour l'activité Images en ordre."));
    if (ui->chkbAssocieTextesImages->isChecked())
        instruction(tr("Consigne Associe Textes et images"), ui->vroInstructionAssocie);
    note(ui->chkbEcoute->isChecked() ? tr("L'activité Ecoute est activée.") : tr("L'activité Ecoute n'est pas activée."));
    if (ui->chkbEnregistre->isChecked())
        instruction(tr("Consigne Enregistre-toi"), ui->vroInstructionEnregistre);

    const int exercises = config.exercices.size();
    if (exercises > 1) {
        const QString written = m_settings->value(QStringLiteral("sequence/exercice/size")).toString();
        cursor.insertText(tr("Nombre d'exercices : %1 exercices.").arg(written) + QLatin1Char('\t'), plain);
    } else {
        cursor.insertText(tr(" Nombre d'exercices : 1 exercice.") + QLatin1Char('\t'), plain);
    }
    int pictures = 0;
    for (const VireloModuleConfigV1::Exercice &exercice : config.exercices)
        pictures += exercice.etapes.size();
    cursor.insertText(tr("Nombre d'images %1.").arg(pictures) + QLatin1Char('\t'), plain);

    const bool associate = ui->chkbAssocieTextesImages->isChecked();
    for (int i = 0; i < exercises; ++i) {
        const VireloModuleConfigV1::Exercice &exercice = config.exercices.at(i);
        cursor.insertText(QLatin1Char('\n') + tr("Exercice N°%1").arg(i + 1) + QLatin1Char('\t'), plain);
        cursor.setBlockFormat(grey);
        cursor.insertText(exercice.titre + QLatin1Char('\n'), title);
        cursor.setBlockFormat(normal);
        const int steps = exercice.etapes.size();
        cursor.insertText(tr("Nombre d'images dans l'exercice : %1").arg(steps) + QLatin1Char('\n'), plain);
        if (steps <= 2)
            cursor.insertText(tr("Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !") + QLatin1Char('\n'), red);
        if (steps == 0)
            continue;
        QTextTable *table = cursor.insertTable(steps, 3);
        for (int j = 0; j < steps; ++j) {
            const VireloModuleConfigV1::Etape &etape = exercice.etapes.at(j);
            QTextCursor cell = table->cellAt(j, 0).firstCursorPosition();
            // A name that would lead out of the module's "data/" gives no picture.
            const QString path = VireloModuleConfigV1::dataFilePath(m_repertoireTemporaire, etape.image);
            const QImage picture = path.isEmpty() ? QImage() : VireloPictureV1::read(path, QSize(64, 64));
            if (!picture.isNull())
                cell.insertImage(picture, QString());
            cell = table->cellAt(j, 1).firstCursorPosition();
            if (etape.texte.isEmpty() && associate)
                cell.insertText(tr("Il manque le texte pour pouvoir réaliser l'exercice \"Associe textes et images\"")
                                    + QLatin1Char('\n'), red);
            else
                cell.insertText(etape.texte + QLatin1Char('\n'), plain);
            cell.insertText(etape.son + QLatin1Char('\n'), plain);
        }
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }
}
