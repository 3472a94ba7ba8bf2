/*
 * Drives a real VireloEditor through its slots, buttons and signals, and checks what happens to an
 * exercise's pictures and to its other accepted orders. A picture goes from a source file to a PNG
 * in the module's data folder as soon as it is chosen, then into the exercise's step list when the
 * choice is left; cancelling takes it back out. Accepted orders are stored as text with picture
 * numbers counted from 1, while list items carry step indexes counted from 0, so the tests keep
 * converting between the two. The editor is new for each test, but the folder of source pictures
 * is shared by them all.
 */
#include "modaltestsupport.h"
#include "testsupport.h"

#include "vireloeditor.h"
#include "vireloeditorform.h"

#include "virelofilev1/virelofilev1.h"
#include "virelolomv1/virelolomv1.h"
#include "virelomediathequegetv1/virelomediathequegetv1.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "virelowidgetassistantetapesv1/virelowidgetassistantetapesv1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The pictures of an exercise as the teacher handles them: the picture choice from the
// local disk and from the media library, the files the module gets, the deletion of a step,
// and the other accepted orders of an exercise.
class TestVireloEditorPictures : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each test function, and for each row of a
    // data-driven one, so every row starts with an empty module.
    void init();
    void cleanup();

    void storedPicture_data();
    void storedPicture();
    void unreadablePictureIsRefusedWithItsName_data();
    void unreadablePictureIsRefusedWithItsName();
    void eighthPictureWarnsAndLocksAdding();
    void thirdPictureAllowsAnotherExercise();
    void choiceLocksStepBarUntilLeft();
    void deletingStepKeepsFilesUsedElsewhere();
    void deletingLastStepDisablesStepButtons();

    void solutionsEncoded_data();
    void solutionsEncoded();
    void solutionsRestored_data();
    void solutionsRestored();

    void sameNamedPicturesKeepTheirOwnFiles();
    void solutionsFollowDeletedStep();
    void solutionsFollowStepsMovedInTheChoice();
    void solutionsFollowStepsDraggedInTheExercise();
    void cancelledChoiceLeavesNothingToPack();

    void mediaLibraryPictureJoinsTheChoice();

private:
    // Valid only between init() and cleanup(), as it goes through the current editor.
    Ui::VireloEditor *form() const { return m_editor->ui; }
    // Ends with a slash, so a file name can be appended directly. This is where the editor puts
    // the pictures it has converted.
    QString data() const { return m_editor->m_repertoireTemporaire + QStringLiteral("/data/"); }
    // Chooses pictures in the picture choice as the embedded dialog's Open does.
    void choose(const QStringList &pictures);
    // Three steps (red, green, blue) in the exercise on display.
    QStringList threeSteps();
    // Puts a list's items in the order of their step numbers (role 4).
    static void arrange(QListWidget *list, const QList<int> &steps);
    static QList<int> stepsOf(const QListWidget *list);
    // Within what a JPEG round trip changes.
    static bool closeTo(QRgb pixel, const QColor &colour)
    {
        return qAbs(qRed(pixel) - colour.red()) <= 16 && qAbs(qGreen(pixel) - colour.green()) <= 16
               && qAbs(qBlue(pixel) - colour.blue()) <= 16;
    }
    QStringList picturesOfSteps() const;

    // Released with deleteLater, so the object is destroyed once deferred deletions are handled,
    // not at the moment the last reference goes.
    QSharedPointer<VireloFileV1> m_file;
    // Owned by the test: created in init() and deleted in cleanup().
    VireloEditor *m_editor = nullptr;
    // Lives as long as the test object, not for a single test. Files made by earlier tests and
    // rows are still there, so a test that needs a file to be absent must use a name nobody
    // created before it.
    QTemporaryDir m_sources;
};

void TestVireloEditorPictures::init()
{
    // The editor needs its module bound before a unit is created, so the file comes first, then
    // the binding, then the same slot as the button for a new unit.
    m_file = QSharedPointer<VireloFileV1>(new VireloFileV1(nullptr), &QObject::deleteLater);
    m_editor = new VireloEditor();
    m_editor->vroEditorBindModule(m_file);
    m_editor->on_btnCreateUnit_clicked();
}

void TestVireloEditorPictures::cleanup()
{
    // The editor goes before the file it was bound to, so it does not outlive the test's reference
    // to its module.
    delete m_editor;
    m_editor = nullptr;
    m_file.clear();
}

void TestVireloEditorPictures::choose(const QStringList &pictures)
{
    // One signal per picture, in list order, which decides the order of the steps. The tests look
    // at the lists right after this call, without waiting for events, so they rely on the editor
    // handling the signal at once.
    for (const QString &picture : pictures)
        emit m_editor->m_picturesDialog->fileSelected(picture);
}

QStringList TestVireloEditorPictures::threeSteps()
{
    // Opens the choice, adds the pictures and leaves it again, since only leaving puts them into
    // the exercise's own list. The result holds the stored paths for steps 0, 1 and 2.
    m_editor->on_btnAjouteImage_clicked();
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("rouge.png")), Qt::red), TestSupport::makePicture(m_sources.filePath(QStringLiteral("vert.png")), Qt::green),
             TestSupport::makePicture(m_sources.filePath(QStringLiteral("bleu.png")), Qt::blue) });
    m_editor->on_btnLeavePicturesChoice_clicked();
    return picturesOfSteps();
}

void TestVireloEditorPictures::arrange(QListWidget *list, const QList<int> &steps)
{
    // Stands in for the teacher's dragging: rows change while each item keeps the step number in
    // role 4, so the editor can tell old places from new ones. With items 0, 1, 2 and steps { 2,
    // 0, 1 }, the third item comes first. takeItem() hands ownership to the caller, so an item
    // whose step is not named would leak without the deletion at the end.
    QList<QListWidgetItem *> items;
    while (list->count() > 0)
        items << list->takeItem(0);
    for (int step : steps) {
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i)->data(Qt::UserRole + 4).toInt() == step) {
                // takeAt() shifts the items after it, so the inner loop has to stop here and start
                // again for the next step.
                list->addItem(items.takeAt(i));
                break;
            }
        }
    }
    qDeleteAll(items);
}

QList<int> TestVireloEditorPictures::stepsOf(const QListWidget *list)
{
    // Reads the steps in row order, so the result is 0, 1, 2 only as long as nothing has been
    // moved since the numbers were given.
    QList<int> steps;
    for (int i = 0; i < list->count(); ++i)
        steps << list->item(i)->data(Qt::UserRole + 4).toInt();
    return steps;
}

// Role 1 of an item holds the full path of its stored picture. The list is that of the exercise on
// display, not that of the picture choice.
QStringList TestVireloEditorPictures::picturesOfSteps() const
{
    QStringList pictures;
    for (int i = 0; i < form()->lwImagesExercice->count(); ++i)
        pictures << form()->lwImagesExercice->item(i)->data(Qt::UserRole + 1).toString();
    return pictures;
}

void TestVireloEditorPictures::storedPicture_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("storedSize");
    // The longer side becomes 500 and the other follows in proportion: 800 x 600 is scaled by
    // 0.625 to 500 x 375, and 50 x 100 by 5 to 250 x 500. The stored name is what stands before
    // the first dot, plus .png.
    QTest::newRow("cut at the first dot, longer side 500") << "photo.vacances.JPG" << QSize(800, 600) << "photo.png"
                                                           << QSize(500, 375);
    QTest::newRow("small picture enlarged") << "petit.png" << QSize(50, 100) << "petit.png" << QSize(250, 500);
    QTest::newRow("no dot at all") << "sanspoint" << QSize(300, 300) << "sanspoint.png" << QSize(500, 500);
}

void TestVireloEditorPictures::storedPicture()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(QString, stored);
    QFETCH(QSize, storedSize);
    const QString path = TestSupport::makePicture(m_sources.filePath(source), Qt::darkCyan, size);
    m_editor->on_btnAjouteImage_clicked();
    choose({ path });
    // The choice has not been left yet, so the picture is looked up in its list and not in the
    // exercise's. The file must already exist at this point.
    QCOMPARE(form()->lwImages->count(), 1);
    QCOMPARE(form()->lwImages->item(0)->data(Qt::UserRole + 1).toString(), data() + stored);
    QCOMPARE(form()->lwImages->item(0)->sizeHint(), QSize(140, 140));
    const QImage written(data() + stored, "PNG");
    QCOMPARE(written.size(), storedSize);
    QVERIFY(closeTo(written.pixel(written.width() / 2, written.height() / 2), Qt::darkCyan));
}

void TestVireloEditorPictures::unreadablePictureIsRefusedWithItsName_data()
{
    QTest::addColumn<QString>("kind");
    // This row must stay before the folder row: both use the same path in the shared source
    // folder, and once the folder has been made the name is no longer missing.
    QTest::newRow("a name typed for no file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a text named as a picture") << "text";
}

// What the dialog's Open can hand over that is no picture makes no step (one without its
// picture would stop the module's saving); the teacher is told, and a picture still goes in.
void TestVireloEditorPictures::unreadablePictureIsRefusedWithItsName()
{
    QFETCH(QString, kind);
    // The path for two of the kinds: as it stands it names nothing, and for "folder" it is created
    // just below.
    QString path = m_sources.filePath(QStringLiteral("Images"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("text")) {
        path = m_sources.filePath(QStringLiteral("notes.png"));
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("pas une image\n");
    }
    m_editor->on_btnAjouteImage_clicked();
    // Taken after the choice is opened, so that the comparison below sees only what the refused
    // picture may have left behind.
    const QStringList before = QDir(data()).entryList(QDir::Files);
    choose({ path });
    QCOMPARE(form()->lwImages->count(), 0);
    QCOMPARE(QDir(data()).entryList(QDir::Files), before);
    auto *box = m_editor->findChild<VireloMessageBoxV1 *>(QStringLiteral("editorPictureRefusedBox"));
    QVERIFY(box);
    // isHidden() tells whether the box itself was shown, without depending on a parent being
    // visible. The box is still open after choose() has returned, so it does not block the editor
    // while it waits.
    QVERIFY(!box->isHidden());
    // The file name may stand in any label of the box, so all of them are searched.
    bool named = false;
    for (QLabel *label : box->findChildren<QLabel *>())
        named = named || label->text().contains(QFileInfo(path).fileName());
    QVERIFY(named);
    box->close();
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("vraie.png")), Qt::red) });
    QCOMPARE(form()->lwImages->count(), 1);
}

void TestVireloEditorPictures::eighthPictureWarnsAndLocksAdding()
{
    Ui::VireloEditor *ui = form();
    m_editor->on_btnAjouteImage_clicked();
    QStringList pictures;
    // Seven different pictures, one below the limit, so the choice must still be open afterwards.
    for (int i = 0; i < 7; ++i)
        pictures << TestSupport::makePicture(m_sources.filePath(QStringLiteral("image%1.png").arg(i)), QColor(30 * i, 0, 0));
    choose(pictures);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSelectPictures);

    QString title, text;
    // Has to be set up before the eighth picture is chosen: the warning is modal, and choose()
    // does not return until the box is closed. Title and text are copied out because the box is
    // gone by the time they are compared.
    TestSupport::whenModal<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("image7.png")), Qt::white) });
    QCOMPARE(text, QStringLiteral("On ne peut choisir que 8 images"));
    QCOMPARE(title, QCoreApplication::applicationName());
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    // The eighth picture is accepted, not refused: the warning closes the choice, and the exercise
    // holds all eight with adding locked.
    QCOMPARE(ui->lwImagesExercice->count(), 8);
    QVERIFY(!ui->btnAjouteImage->isEnabled());

    // Removing any step brings the count to seven, which must unlock adding again.
    ui->lwImagesExercice->setCurrentRow(3);
    m_editor->on_btnSupprimeImage_clicked();
    QCOMPARE(ui->lwImagesExercice->count(), 7);
    QVERIFY(ui->btnAjouteImage->isEnabled());
}

void TestVireloEditorPictures::thirdPictureAllowsAnotherExercise()
{
    Ui::VireloEditor *ui = form();
    m_editor->on_btnAjouteImage_clicked();
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("a.png")), Qt::red), TestSupport::makePicture(m_sources.filePath(QStringLiteral("b.png")), Qt::green) });
    // Two pictures are not enough for another exercise. The button changes with the third while
    // the choice is still open, without leaving it first.
    QVERIFY(!ui->btnAjouteExercice->isEnabled());
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("c.png")), Qt::blue) });
    QVERIFY(ui->btnAjouteExercice->isEnabled());
}

void TestVireloEditorPictures::choiceLocksStepBarUntilLeft()
{
    Ui::VireloEditor *ui = form();
    VireloWidgetAssistantEtapesV1 *bar = m_editor->m_stepBar;
    m_editor->on_btnAjouteImage_clicked();
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorSelectPictures);
    // While the choice is open the step bar must not move on, or the teacher could leave the page
    // with pictures neither accepted nor cancelled.
    QVERIFY(!bar->vroWidgetAssistantGetBoutonSuivant()->isEnabled());
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("un.png")), Qt::red), TestSupport::makePicture(m_sources.filePath(QStringLiteral("deux.png")), Qt::green) });
    m_editor->on_btnLeavePicturesChoice_clicked();
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    QVERIFY(bar->vroWidgetAssistantGetBoutonSuivant()->isEnabled());
    QCOMPARE(ui->lwImagesExercice->count(), 2);
    // Leaving selects the first step, and the buttons that act on a step depend on that selection.
    QCOMPARE(ui->lwImagesExercice->currentRow(), 0);
    QVERIFY(ui->btnSupprimeImage->isEnabled());
    QVERIFY(ui->btnAutresSolutions->isEnabled());
    // The media library's close button leaves the choice the same way.
    m_editor->on_btnAjouteImage_clicked();
    emit ui->vroMediathequeGet->signalVroMediathequeGetCloseOrHide();
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    QVERIFY(bar->vroWidgetAssistantGetBoutonSuivant()->isEnabled());
    // Opening and leaving without choosing anything must neither lose nor double the existing
    // steps.
    QCOMPARE(ui->lwImagesExercice->count(), 2);
}

void TestVireloEditorPictures::deletingStepKeepsFilesUsedElsewhere()
{
    Ui::VireloEditor *ui = form();
    const QString shared = TestSupport::makePicture(m_sources.filePath(QStringLiteral("partage.png")), Qt::red);
    m_editor->on_btnAjouteImage_clicked();
    choose({ shared, TestSupport::makePicture(m_sources.filePath(QStringLiteral("seul.png")), Qt::blue) });
    m_editor->on_btnLeavePicturesChoice_clicked();
    // The slot is called directly, so it works here with two pictures although the button itself
    // is enabled only from three.
    m_editor->on_btnAjouteExercice_clicked();
    m_editor->on_btnAjouteImage_clicked();
    choose({ shared });
    m_editor->on_btnLeavePicturesChoice_clicked();
    // The same source chosen for a second exercise is given the same stored file, not a numbered
    // copy. That is why a deletion has to look at the other exercises before it removes a file.
    QCOMPARE(picturesOfSteps(), QStringList { data() + "partage.png" });

    // The second exercise's only step goes; the first exercise still shows the picture.
    m_editor->on_btnSupprimeImage_clicked();
    QVERIFY(QFile::exists(data() + "partage.png"));
    // value() gives an empty map for an exercise without an entry, so this holds whether the entry
    // was emptied or removed.
    QVERIFY(m_editor->m_images.value(1).isEmpty());

    // Back to the first exercise, where row 1 is the picture no other step uses. This time the
    // file must go along with the step, and the map keeps index 0 only.
    ui->lwExercices->setCurrentRow(0);
    ui->lwImagesExercice->setCurrentRow(1);
    m_editor->on_btnSupprimeImage_clicked();
    QVERIFY(!QFile::exists(data() + "seul.png"));
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // list at its commas.
    QCOMPARE(m_editor->m_images.value(0), (QMap<int, QString> { { 0, data() + "partage.png" } }));
}

void TestVireloEditorPictures::deletingLastStepDisablesStepButtons()
{
    Ui::VireloEditor *ui = form();
    m_editor->on_btnAjouteImage_clicked();
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("unique.png")), Qt::red) });
    m_editor->on_btnLeavePicturesChoice_clicked();
    // A single step is enough for the sound buttons to be enabled, so their state after the
    // deletion comes from the deletion.
    QVERIFY(ui->btnChoisirSon->isEnabled());
    QVERIFY(ui->btnEnregistrer->isEnabled());
    m_editor->on_btnSupprimeImage_clicked();
    QCOMPARE(ui->lwImagesExercice->count(), 0);
    // With no step left these buttons have nothing to act on, while adding stays possible because
    // it does not need a selected step.
    for (QPushButton *button : { ui->btnSupprimeImage, ui->btnChoisirSon, ui->btnEnregistrer })
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(ui->btnAjouteImage->isEnabled());
    QVERIFY(!QFile::exists(data() + "unique.png"));
}

void TestVireloEditorPictures::solutionsEncoded_data()
{
    QTest::addColumn<int>("pictures");
    // Indexes count from 0 here and from 1 in the encoded text, where commas separate pictures and
    // a semicolon ends each order. So { 2, 1, 0, 3 } is written as "3,2,1,4;".
    QTest::addColumn<QList<QList<int>>>("columns"); // per column its step order; empty: unchecked
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("count");
    using Columns = QList<QList<int>>;
    // The page stores each checked column as it stands, even when two are alike or follow the
    // steps' own order.
    QTest::newRow("columns 1 and 2 as they come") << 3 << Columns { { 0, 1, 2 }, { 0, 1, 2 }, {}, {} } << "1,2,3;1,2,3;"
                                                  << "2 autre(s) solution(s) acceptable(s)";
    QTest::newRow("columns 1 and 3 rearranged") << 4 << Columns { { 2, 1, 0, 3 }, {}, { 0, 1, 3, 2 }, {} }
                                                << "3,2,1,4;1,2,4,3;" << "2 autre(s) solution(s) acceptable(s)";
    QTest::newRow("no column") << 3 << Columns { {}, {}, {}, {} } << "" << "0 autre(s) solution(s) acceptable(s)";
}

void TestVireloEditorPictures::solutionsEncoded()
{
    QFETCH(int, pictures);
    QFETCH(QList<QList<int>>, columns);
    QFETCH(QString, encoded);
    QFETCH(QString, count);
    Ui::VireloEditor *ui = form();
    m_editor->on_btnAjouteImage_clicked();
    for (int i = 0; i < pictures; ++i)
        choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("p%1.png").arg(i)), QColor(60 * i, 0, 0)) });
    m_editor->on_btnLeavePicturesChoice_clicked();

    // A real click, unlike a direct call of the slot, does nothing on a disabled button, so this
    // also shows that the button can be used.
    QTest::mouseClick(ui->btnAutresSolutions, Qt::LeftButton);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->autreSolutions);
    QCheckBox *const checks[] = { ui->chkbSolution1, ui->chkbSolution2, ui->chkbSolution3, ui->chkbSolution4 };
    QListWidget *const lists[] = { ui->lwImagesSolution1, ui->lwImagesSolution2, ui->lwImagesSolution3, ui->lwImagesSolution4 };
    for (int c = 0; c < 4; ++c) {
        if (columns.at(c).isEmpty())
            continue;
        checks[c]->setChecked(true);
        QVERIFY(lists[c]->isEnabled());
        // Each checked column must offer every picture once before it is rearranged. The orders in
        // the data must name all of them too, because arrange() deletes the items it is not told
        // about.
        QCOMPARE(stepsOf(lists[c]).size(), pictures);
        arrange(lists[c], columns.at(c));
    }
    // Leaving the page is what encodes the checked columns and refreshes the count shown on the
    // exercise page.
    QTest::mouseClick(ui->btnFinAutresSolutions, Qt::LeftButton);
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), encoded);
    QCOMPARE(ui->leAutresSolutions->text(), count);
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);

    // Opened again, the page shows the same columns with the same orders.
    m_editor->on_btnAutresSolutions_clicked();
    // Counts the columns as they come back, which may differ from where they were filled in:
    // orders made in columns 1 and 3 return in columns 1 and 2, and columns 3 and 4 must then be
    // unchecked.
    int restored = 0;
    for (int c = 0; c < 4; ++c) {
        if (columns.at(c).isEmpty())
            continue;
        // Restored columns come first, whichever columns held them.
        QVERIFY(checks[restored]->isChecked());
        QCOMPARE(stepsOf(lists[restored]), columns.at(c));
        ++restored;
    }
    for (int c = restored; c < 4; ++c)
        QVERIFY(!checks[c]->isChecked());
}

void TestVireloEditorPictures::solutionsRestored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<QList<int>>>("columns");
    using Columns = QList<QList<int>>;
    // The numbers turn back into step indexes by subtracting 1: "3,1,2;" gives 2, 0, 1.
    QTest::newRow("one solution, column 1 only") << "3,1,2;" << Columns { { 2, 0, 1 } };
    QTest::newRow("two solutions") << "2,1,3;1,3,2;" << Columns { { 1, 0, 2 }, { 0, 2, 1 } };
    // The page has four columns, so five orders do not fit, and then none is shown rather than the
    // first four.
    QTest::newRow("five solutions, none restored") << "1,2,3;1,3,2;2,1,3;2,3,1;3,1,2;" << Columns {};
    QTest::newRow("nothing stored") << "" << Columns {};
}

void TestVireloEditorPictures::solutionsRestored()
{
    QFETCH(QString, stored);
    QFETCH(QList<QList<int>>, columns);
    Ui::VireloEditor *ui = form();
    const QStringList pictures = threeSteps();
    // Set only after the steps exist, since leaving the picture choice rewrites the stored orders.
    // The page must then be opened afterwards, as that is when it reads them.
    m_editor->m_reponsesAlternatives[0] = stored;
    m_editor->on_btnAutresSolutions_clicked();
    QCheckBox *const checks[] = { ui->chkbSolution1, ui->chkbSolution2, ui->chkbSolution3, ui->chkbSolution4 };
    QListWidget *const lists[] = { ui->lwImagesSolution1, ui->lwImagesSolution2, ui->lwImagesSolution3, ui->lwImagesSolution4 };
    for (int c = 0; c < 4; ++c) {
        // Restored orders fill the columns from the first one without gaps, so a column is checked
        // exactly when its index is below their number.
        QCOMPARE(checks[c]->isChecked(), c < columns.size());
        if (c >= columns.size())
            continue;
        QVERIFY(lists[c]->isEnabled());
        QCOMPARE(stepsOf(lists[c]), columns.at(c));
        // Checks the picture as well as the number: each item must show the stored file of the
        // step it stands for.
        for (int i = 0; i < lists[c]->count(); ++i)
            QCOMPARE(lists[c]->item(i)->data(Qt::UserRole + 1).toString(), pictures.at(columns.at(c).at(i)));
    }
    // Pressing "Retour" at once gives back what was stored (when it could be shown).
    m_editor->on_btnFinAutresSolutions_clicked();
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), columns.isEmpty() ? QString() : stored);
}

void TestVireloEditorPictures::sameNamedPicturesKeepTheirOwnFiles()
{
    // All three names shorten to "chat" once cut at the first dot, although folders and suffixes
    // differ. Without distinct stored names, the later pictures would overwrite the first.
    const QString red = TestSupport::makePicture(m_sources.filePath(QStringLiteral("ici/chat.png")), Qt::red);
    const QString blue = TestSupport::makePicture(m_sources.filePath(QStringLiteral("la/chat.jpg")), Qt::blue);
    const QString green = TestSupport::makePicture(m_sources.filePath(QStringLiteral("ailleurs/chat.gif.png")), Qt::green);
    m_editor->on_btnAjouteImage_clicked();
    // Red is chosen twice. The second time it must be recognised as the same source and get
    // chat.png again, not a fourth file.
    choose({ red, blue, green, red });
    m_editor->on_btnLeavePicturesChoice_clicked();
    const QStringList expected { data() + "chat.png", data() + "chat-2.png", data() + "chat-3.png", data() + "chat.png" };
    QCOMPARE(picturesOfSteps(), expected);
    const QList<QColor> colours { Qt::red, Qt::blue, Qt::green };
    for (int i = 0; i < 3; ++i)
        QVERIFY2(closeTo(QImage(expected.at(i)).pixel(250, 125), colours.at(i)), qPrintable(expected.at(i)));

    // Saved and reopened, every step keeps its own file.
    m_editor->saveCurrentExercise();
    m_editor->writeTemporaryConfigFile();
    m_editor->updateEditorGUI();
    QCOMPARE(picturesOfSteps(), expected);
    // The exact list also proves that saving and reopening made no further copies. The names sort
    // with "-" before ".", so chat.png comes last.
    QCOMPARE(QDir(data()).entryList({ "chat*" }, QDir::Files), (QStringList { "chat-2.png", "chat-3.png", "chat.png" }));
    QVERIFY(closeTo(QImage(data() + "chat-2.png").pixel(10, 10), Qt::blue));
}

void TestVireloEditorPictures::solutionsFollowDeletedStep()
{
    Ui::VireloEditor *ui = form();
    m_editor->on_btnAjouteImage_clicked();
    for (int i = 0; i < 4; ++i)
        choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("e%1.png").arg(i)), QColor(0, 60 * i, 0)) });
    m_editor->on_btnLeavePicturesChoice_clicked();
    // Set after the choice is left, so that the deletion below is the only thing that changes
    // these orders. Without picture 2 they read 3,1,4 and 1,4,3, and closing the gap gives 2,1,3
    // and 1,3,2.
    m_editor->m_reponsesAlternatives[0] = QStringLiteral("3,2,1,4;1,2,4,3;");
    // Step index 1 (picture number 2) goes: its number is dropped, 3 and 4 become 2 and 3.
    ui->lwImagesExercice->setCurrentRow(1);
    m_editor->on_btnSupprimeImage_clicked();
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), QStringLiteral("2,1,3;1,3,2;"));
    // The alternative page shows them with the pictures they named.
    m_editor->on_btnAutresSolutions_clicked();
    // Step 1 now stands for e2.png, which moved up when e1.png went. The renumbered order must
    // lead to that picture and not to the one that had the number before.
    QCOMPARE(stepsOf(ui->lwImagesSolution1), (QList<int> { 1, 0, 2 }));
    QCOMPARE(ui->lwImagesSolution1->item(0)->data(Qt::UserRole + 1).toString(), data() + "e2.png");
}

void TestVireloEditorPictures::solutionsFollowStepsMovedInTheChoice()
{
    Ui::VireloEditor *ui = form();
    const QStringList before = threeSteps(); // rouge, vert, bleu
    m_editor->m_reponsesAlternatives[0] = QStringLiteral("3,2,1;2,1,3;");
    m_editor->on_btnAjouteImage_clicked();
    // The teacher drags blue to the top and adds a fourth picture.
    arrange(ui->lwImages, { 2, 0, 1 });
    // The added picture becomes number 4, and the stored orders are not extended with it.
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("jaune.png")), Qt::yellow) });
    m_editor->on_btnLeavePicturesChoice_clicked();
    QCOMPARE(picturesOfSteps(), (QStringList { before.at(2), before.at(0), before.at(1), data() + "jaune.png" }));
    // Blue, green, red was "3,2,1" and is now "1,3,2"; green, red, blue was "2,1,3" and is now "3,2,1".
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), QStringLiteral("1,3,2;3,2,1;"));
}

void TestVireloEditorPictures::solutionsFollowStepsDraggedInTheExercise()
{
    Ui::VireloEditor *ui = form();
    const QStringList before = threeSteps(); // rouge, vert, bleu
    m_editor->m_reponsesAlternatives[0] = QStringLiteral("3,2,1;2,1,3;");
    // The teacher drags blue to the top of the exercise's own list, then removes red.
    arrange(ui->lwImagesExercice, { 2, 0, 1 });
    // Saving has to notice the move itself, since dragging in the exercise's own list involves no
    // choice being left.
    m_editor->saveCurrentExercise();
    QCOMPARE(m_editor->m_images.value(0).values(), (QStringList { before.at(2), before.at(0), before.at(1) }));
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), QStringLiteral("1,3,2;3,2,1;"));
    // The items are numbered afresh after the save. If they kept their old numbers, the next save
    // would apply the same move to the orders a second time.
    QCOMPARE(stepsOf(ui->lwImagesExercice), (QList<int> { 0, 1, 2 }));
    // Row 1 is red after the move, so number 2 leaves both orders.
    ui->lwImagesExercice->setCurrentRow(1);
    m_editor->on_btnSupprimeImage_clicked();
    // Blue, green was "1,3" and would now be "1,2", the steps' own order: it goes; green, blue
    // "3,1" is now "2,1".
    QCOMPARE(m_editor->m_reponsesAlternatives.value(0), QStringLiteral("2,1;"));
}

void TestVireloEditorPictures::cancelledChoiceLeavesNothingToPack()
{
    Ui::VireloEditor *ui = form();
    const QString kept = TestSupport::makePicture(m_sources.filePath(QStringLiteral("garde.png")), Qt::red);
    m_editor->on_btnAjouteImage_clicked();
    choose({ kept });
    m_editor->on_btnLeavePicturesChoice_clicked();

    m_editor->on_btnAjouteImage_clicked();
    // One new picture and one the exercise already uses. Cancelling must tell them apart and
    // remove only the file that no step refers to.
    choose({ TestSupport::makePicture(m_sources.filePath(QStringLiteral("neuve.png")), Qt::blue), kept });
    // The file is written when the picture is chosen, not when the choice is accepted, so
    // cancelling has something to clean up.
    QVERIFY(QFile::exists(data() + "neuve.png"));
    m_editor->m_picturesDialog->reject();
    QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorExercises);
    QVERIFY(m_editor->m_stepBar->vroWidgetAssistantGetBoutonSuivant()->isEnabled());
    QCOMPARE(picturesOfSteps(), QStringList { data() + "garde.png" });
    QVERIFY(QFile::exists(data() + "garde.png"));
    QVERIFY(!QFile::exists(data() + "neuve.png"));

    // The package made of the module's folder carries the used picture only.
    const QString dir = m_file->vroFileGetDirectory().absolutePath();
    const QString package = m_sources.filePath(QStringLiteral("module.vro"));
    // Both calls are needed before exporting, so that the folder holds the configuration of the
    // current steps when its files are listed.
    m_editor->saveCurrentExercise();
    m_editor->writeTemporaryConfigFile();
    QVERIFY(m_file->vroFileExport(package, m_file->vroFileListFiles(dir), dir, QStringLiteral("vro"), false));
    QProcess python;
    // Python's zipfile reads the package independently of the code that wrote it. The script
    // prints the entries under data/, leaving out the sounds, so a single line of output means a
    // single picture. It needs python3 to be found on the machine.
    python.start(QStringLiteral("python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import sys, zipfile; print('\\n'.join(n for n in zipfile.ZipFile(sys.argv[1]).namelist() "
                                  "if n.startswith('data/') and not n.startswith('data/sounds/')))"),
                   package });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("data/garde.png"));
}

void TestVireloEditorPictures::mediaLibraryPictureJoinsTheChoice()
{
    Ui::VireloEditor *ui = form();
    VireloMediathequeGetV1 *library = ui->vroMediathequeGet;
    // What the widget holds after opening a downloaded picture package.
    QSharedPointer<VireloFileV1> download(new VireloFileV1(nullptr), &QObject::deleteLater);
    const QString folder = download->vroFileGetDirectory().absolutePath();
    // A tall picture with two dots in its name: it must be scaled from 300 x 600 to 250 x 500 and
    // stored as tournesol.png, by the same rules as a picture from the disk.
    QImage picture(300, 600, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QVERIFY(picture.save(folder + "/tournesol.fleur.jpg", "JPG"));
    QVERIFY(download->vroFileSetFileList({ folder + "/tournesol.fleur.jpg" }, folder, QStringLiteral("vro")));
    download->vroFileGetLOM()->vroLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("tournesol"));
    library->vroSetFile(download);

    // Outside the choice, and for a download the widget did not open, nothing is added.
    emit library->signalMediathequeFileDownloaded(download, 1);
    QVERIFY(!QFile::exists(data() + "tournesol.png"));
    m_editor->on_btnAjouteImage_clicked();
    // The choice is open now, so it is the second argument, 0, that makes the editor ignore this
    // download.
    emit library->signalMediathequeFileDownloaded(download, 0);
    QCOMPARE(ui->lwImages->count(), 0);
    QVERIFY(!QFile::exists(data() + "tournesol.png"));

    emit library->signalMediathequeFileDownloaded(download, 1);
    QCOMPARE(ui->lwImages->count(), 1);
    QCOMPARE(ui->lwImages->item(0)->data(Qt::UserRole + 1).toString(), data() + "tournesol.png");
    QCOMPARE(QImage(data() + "tournesol.png").size(), QSize(250, 500));
    // The keywords of the downloaded picture must be added to the module's own record, not only to
    // the file beside the picture.
    QVERIFY(m_file->vroFileGetLOM()->vroLOMgetGeneralKeywords(QStringLiteral("fre")).contains(QStringLiteral("tournesol")));
    QProcess python;
    // The metadata is stored beside the picture under the same base name. The script prints "ok"
    // only after parsing succeeded, so the output check also covers a file that is absent or not
    // well-formed.
    python.start(QStringLiteral("python3"), { QStringLiteral("-c"),
                                              QStringLiteral("import sys, xml.etree.ElementTree as e; e.parse(sys.argv[1]); print('ok')"),
                                              data() + "tournesol.xml" });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("ok"));

    // Cancelled, the picture and its metadata go again.
    m_editor->m_picturesDialog->reject();
    QVERIFY(!QFile::exists(data() + "tournesol.png"));
    QVERIFY(!QFile::exists(data() + "tournesol.xml"));
}

VIRELO_TEST_MAIN(TestVireloEditorPictures)

#include "tst_vireloeditorpictures.moc"
