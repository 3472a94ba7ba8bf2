/*
 * Drives the publishing wizard through its own child widgets and slots, then checks the state of
 * those widgets and of the attached record. Before every data row init builds a new host widget
 * with the wizard inside and registers a prompt that only counts; cleanup takes both down again.
 * The tests reach the widgets by object name through w(), so renaming a widget in the form breaks
 * them. Tests about classifications and contributions first attach a record with vroSetLOM, act on
 * the lists, and compare what is shown with what the record holds.
 */
#include <QtTest>

#include "testsupport.h"
#include "virelolomv1/vrolangstring.h"
#include "virelomediathequepushv1/virelomediathequepushv1.h"
#include "virelonetworkaccessmanagerv1/virelocredentialspromptv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloscolomfrv1/vireloscolomfrv1.h"
#include "virelovcardcombobox/virelovcardcombobox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

// Counts the sign-on requests the wizard makes instead of showing a login form.
class CountingPrompt : public VireloCredentialsPromptV1
{
public:
    // Reset by init(), since the prompt object lives longer than a single test.
    int shown = 0;
    // A bare QObject is enough here, because showSSOPopup ignores its argument.
    QObject *createSSOPopup(VireloNetworkAccessManagerV1 *) override { return new QObject(); }
    void showSSOPopup(QObject *) override { ++shown; }
    void askProxyCredentials(VireloNetworkAccessManagerV1 *, QString *, QString *, QNetworkReply *) override {}
};

// Without a mail the card gets no EMAIL line at all, rather than an empty one.
vCard card(const QString &name, const QString &mail = QString())
{
    vCard c;
    c.addLine(vCardLine(QStringLiteral("FN"), name, QList<vCardLineParam>()));
    if (!mail.isEmpty())
        c.addLine(vCardLine(QStringLiteral("EMAIL"), mail, QList<vCardLineParam>()));
    return c;
}

// Reads the rows from top to bottom, so comparing the result with a list checks the order as well
// as the content.
QStringList texts(QListWidget *list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

} // namespace

// The publishing wizard's form, pages, keyword lists, vocabulary lists and contribution rows.
class TestVireloMediathequePushV1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formIsBuilt();
    void navigation_data();
    void navigation();
    void showingAsksForSignIn();
    void suggestionsMoveOnce();
    void manualKeywords_data();
    void manualKeywords();
    void emptyManualKeywordOnce();
    void keywordRemoval();
    void keywordMenuOnlyOverAKeyword();
    void vocabularyListsTakeEachLabelOnce();
    void emptyingKeepsClassifications();
    void contributionRows();
    void addedContributorIsTheOneShown_data();
    void addedContributorIsTheOneShown();
    void quitAsksToHide();

private:
    // Finds a descendant of the wizard by both type and name; the right name with the wrong type
    // counts as missing. qFatal ends the whole run, which lets callers use the pointer without a
    // null check.
    template <typename T>
    T *w(const char *name) const
    {
        T *widget = m_wizard->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Owns the wizard through the Qt parent relation, so m_wizard must not be deleted separately.
    // That pointer is valid only between init() and cleanup().
    QScopedPointer<QWidget> m_host;
    VireloMediathequePushV1 *m_wizard = nullptr;
    CountingPrompt m_prompt;
};

void TestVireloMediathequePushV1::init()
{
    m_prompt.shown = 0;
    // Registered before the wizard is built, so that a sign-on request is counted from the start.
    VireloNetworkAccessManagerV1::vroSetCredentialsPrompt(&m_prompt);
    m_host.reset(new QWidget());
    m_wizard = new VireloMediathequePushV1(m_host.data(), QStringLiteral("mediatheque"));
}

void TestVireloMediathequePushV1::cleanup()
{
    // Deleting the host deletes the wizard with it. The prompt is unregistered last, once the
    // wizard that could still ask for it is gone.
    m_host.reset();
    m_wizard = nullptr;
    VireloNetworkAccessManagerV1::vroSetCredentialsPrompt(nullptr);
}

void TestVireloMediathequePushV1::formIsBuilt()
{
    QCOMPARE(m_wizard->objectName(), QStringLiteral("VireloMediathequePushV1"));
    QCOMPARE(m_wizard->windowTitle(), QString::fromUtf8("Publier sur la Médiatheque"));
    auto *stack = w<QStackedWidget>("stackedWidgetVireloMediathequePush");
    QCOMPARE(stack->count(), 4);
    // The order matters beyond the names: navigation() counts in these indexes, and
    // emptyingKeepsClassifications() relies on index 2 being the LOM9 page.
    const QStringList pages { "widgetVireloMediathequePushPage1", "widgetVireloMediathequePushPage2",
                              "widgetVireloMediathequePushPageLOM9", "widgetVireloMediathequePushPage3" };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(stack->widget(i)->objectName(), pages.at(i));
    QCOMPARE(stack->currentIndex(), 0);
    auto *licence = w<QComboBox>("cbLOM6Licence");
    QCOMPARE(licence->count(), 6);
    QCOMPARE(licence->currentText(), QStringLiteral("cc-by-sa"));
    QCOMPARE(w<QComboBox>("cbRole")->itemText(0).isEmpty(), false);
    QCOMPARE(w<QDateEdit>("deDate")->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    // addedContributorIsTheOneShown() types names into this box, which needs it to be editable.
    QVERIFY(w<VireloVCardComboBox>("cbEntite")->isEditable());
    QCOMPARE(m_wizard->vroGetServiceDistant(), vroMediatheque);
}

void TestVireloMediathequePushV1::navigation_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    // Each row gives the moves (1 forward, -1 back), the page index reached, and whether the
    // previous and next buttons end up enabled.
    QTest::newRow("start") << QList<int>() << 0 << false << true;
    QTest::newRow("back from the first") << QList<int> { -1 } << 0 << false << true;
    QTest::newRow("to the last") << QList<int> { 1, 1, 1 } << 3 << true << false;
    // Three clicks lead to index 3, where the next button is disabled. The fourth move therefore
    // goes straight to the slot, which must stay on 3.
    QTest::newRow("past the last") << QList<int> { 1, 1, 1, 1 } << 3 << true << false;
    QTest::newRow("last, then back") << QList<int> { 1, 1, 1, -1 } << 2 << true << true;
}

void TestVireloMediathequePushV1::navigation()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, page);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    for (int move : moves) {
        QPushButton *button = move > 0 ? w<QPushButton>("btnVireloMediathequePushSuivant")
                                       : w<QPushButton>("btnVireloMediathequePushPrecedent");
        // A click on a disabled button has no effect, so the slot is called directly in that case.
        // This tests the wizard's own limits at both ends and not just the button state.
        if (button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            m_wizard->gestionBtnSuivantPrecedent(move);
    }
    QCOMPARE(w<QStackedWidget>("stackedWidgetVireloMediathequePush")->currentIndex(), page);
    QCOMPARE(w<QPushButton>("btnVireloMediathequePushPrecedent")->isEnabled(), previous);
    QCOMPARE(w<QPushButton>("btnVireloMediathequePushSuivant")->isEnabled(), next);
}

void TestVireloMediathequePushV1::showingAsksForSignIn()
{
    // The manager is shared by the whole program, so the login is blanked first to make the wizard
    // need a sign-in.
    VireloNetworkAccessManagerV1::vroShared()->setLoginPassword(QString(), QString());
    // Showing the host shows the embedded wizard, which must ask exactly once.
    m_host->show();
    QCOMPARE(m_prompt.shown, 1);
    // Embedded, the wizard is left by its quit button only.
    QVERIFY(!w<QPushButton>("btnVireloMediathequePushClose")->isVisible());
    // isVisible() is true only while the ancestors are shown too, so this has to be checked before
    // the host is hidden.
    QVERIFY(w<QPushButton>("btnVireloMediathequePushQuit")->isVisible());
    m_host->hide();
    // Puts the shared manager back so that this sign-on attempt does not carry over into later
    // tests.
    VireloNetworkAccessManagerV1::vroShared()->resetSSOState();
}

void TestVireloMediathequePushV1::suggestionsMoveOnce()
{
    auto *suggestions = w<QListWidget>("VireloMediathequePushlwSuggestions");
    auto *chosen = w<QListWidget>("VireloMediathequePushlwMotsCles");
    suggestions->addItems({ "renard", "loup" });
    chosen->addItem("loup");
    // "loup" is already chosen, so the double click must neither add it again nor take it out of
    // the suggestions.
    m_wizard->on_VireloMediathequePushlwSuggestions_itemDoubleClicked(suggestions->findItems("loup", Qt::MatchExactly).first());
    // The items were added as "renard", "loup" but read back in alphabetical order: the list keeps
    // itself sorted.
    QCOMPARE(texts(suggestions), (QStringList { "loup", "renard" }));
    // "renard" is new to the chosen list, so it is moved: it appears there and leaves the
    // suggestions.
    m_wizard->on_VireloMediathequePushlwSuggestions_itemDoubleClicked(suggestions->findItems("renard", Qt::MatchExactly).first());
    QCOMPARE(texts(suggestions), QStringList { "loup" });
    QCOMPARE(texts(chosen), (QStringList { "loup", "renard" }));
    // The add button takes the selected suggestion when the manual line is empty.
    suggestions->addItem("chèvre");
    suggestions->findItems(QString::fromUtf8("chèvre"), Qt::MatchExactly).first()->setSelected(true);
    QTest::mouseClick(w<QPushButton>("VireloMediathequePushbtnAjoutMotCle"), Qt::LeftButton);
    QCOMPARE(texts(chosen), (QStringList { QString::fromUtf8("chèvre"), "loup", "renard" }));
}

void TestVireloMediathequePushV1::manualKeywords_data()
{
    QTest::addColumn<bool>("withReturn");
    QTest::addColumn<QString>("kept");
    // Both rows type "  conte "; Return stores "conte", while the button stores the text with its
    // blanks.
    QTest::newRow("return trims") << true << "conte";
    QTest::newRow("button keeps blanks") << false << "  conte ";
}

void TestVireloMediathequePushV1::manualKeywords()
{
    QFETCH(bool, withReturn);
    QFETCH(QString, kept);
    auto *line = w<QLineEdit>("VireloMediathequePushleMotCleManuel");
    line->setText(QStringLiteral("  conte "));
    if (withReturn)
        QTest::keyClick(line, Qt::Key_Return);
    else
        QTest::mouseClick(w<QPushButton>("VireloMediathequePushbtnAjoutMotCle_2"), Qt::LeftButton);
    QCOMPARE(texts(w<QListWidget>("VireloMediathequePushlwMotsCles")), QStringList { kept });
    // Either way the line is emptied, ready for the next keyword.
    QVERIFY(line->text().isEmpty());
}

void TestVireloMediathequePushV1::emptyManualKeywordOnce()
{
    auto *line = w<QLineEdit>("VireloMediathequePushleMotCleManuel");
    // Two attempts with an empty line, one by key and one by button, leave a single entry. The
    // expected list holds one empty string; it is not an empty list.
    QTest::keyClick(line, Qt::Key_Return);
    QTest::mouseClick(w<QPushButton>("VireloMediathequePushbtnAjoutMotCle_2"), Qt::LeftButton);
    QCOMPARE(texts(w<QListWidget>("VireloMediathequePushlwMotsCles")), QStringList { QString() });
}

void TestVireloMediathequePushV1::keywordRemoval()
{
    auto *chosen = w<QListWidget>("VireloMediathequePushlwMotsCles");
    chosen->addItems({ "a", "b" });
    // No row has been chosen yet, so the slot must leave both keywords alone.
    m_wizard->slotDeleteItemKeywords();
    QCOMPARE(chosen->count(), 2);
    chosen->setCurrentRow(0);
    m_wizard->slotDeleteItemKeywords();
    QCOMPARE(texts(chosen), QStringList { "b" });
}

void TestVireloMediathequePushV1::keywordMenuOnlyOverAKeyword()
{
    m_host->resize(1000, 600);
    m_host->show();
    auto *chosen = w<QListWidget>("VireloMediathequePushlwMotsCles");
    chosen->addItem("loup");
    // An open menu is a top-level window of its own, hence the search through the application's
    // windows instead of w().
    const auto menuShown = [&]() {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu *>(widget) && widget->isVisible())
                return true;
        return false;
    };
    // The position is in viewport coordinates. Two pixels above the bottom edge lies well below
    // the single row, so there is no item under the point.
    m_wizard->on_VireloMediathequePushlwMotsCles_customContextMenuRequested(QPoint(2, chosen->viewport()->height() - 2));
    QVERIFY(!menuShown());
    m_wizard->on_VireloMediathequePushlwMotsCles_customContextMenuRequested(chosen->visualItemRect(chosen->item(0)).center());
    QTRY_VERIFY(menuShown());
    // Hidden menus may exist among the top-level widgets as well, so only a visible one is taken.
    QMenu *menu = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<QMenu *>(widget))
            if (found->isVisible())
                menu = found;
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("&Supprimer de la selection"));
    // trigger() runs the action without closing the menu, which is why it is hidden by hand
    // afterwards.
    menu->actions().first()->trigger();
    menu->hide();
    QCOMPARE(chosen->count(), 0);
    m_host->hide();
}

void TestVireloMediathequePushV1::vocabularyListsTakeEachLabelOnce()
{
    auto *combo = w<QComboBox>("cbLOM5_15");
    auto *list = w<QListWidget>("lwLOM5_15");
    QVERIFY(list->count() == 0 && combo->count() > 2);
    // Choosing 1, 2, then 1 again gives two entries, in the order in which they were first chosen.
    combo->setCurrentIndex(1);
    combo->setCurrentIndex(2);
    combo->setCurrentIndex(1);
    QCOMPARE(texts(list), (QStringList { combo->itemText(1), combo->itemText(2) }));
    // A click removes the entry; the same label again adds nothing until another was chosen.
    emit list->itemClicked(list->item(0));
    QCOMPARE(texts(list), QStringList { combo->itemText(2) });
    // The box is still on index 1, so setting it again changes nothing and Qt emits no index
    // change.
    combo->setCurrentIndex(1);
    QCOMPARE(list->count(), 1);
    // Passing through index 3 makes index 1 a real change again. The list grows from 2 to 2, 3 and
    // then 2, 3, 1: new labels go to the end, unsorted.
    combo->setCurrentIndex(3);
    combo->setCurrentIndex(1);
    QCOMPARE(texts(list), (QStringList { combo->itemText(2), combo->itemText(3), combo->itemText(1) }));
}

void TestVireloMediathequePushV1::emptyingKeepsClassifications()
{
    // deleteLater as the deleter postpones the destruction to the event loop instead of doing it
    // when the last pointer goes.
    QSharedPointer<VireloSCOLOMFrV1> record(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    QMap<QString, QStringList> source, entry;
    vroLangStringSet(source, "fre", "scolomfr-voc-016");
    vroLangStringSet(entry, "fre", "lire");
    QVERIFY(record->vroLOMaddClassificationTaxon("competency", source, "scolomfr-voc-016-num-0002", entry));
    m_wizard->vroSetLOM(record);
    auto *stack = w<QStackedWidget>("stackedWidgetVireloMediathequePush");
    stack->setCurrentIndex(2);
    QCOMPARE(w<QListWidget>("lwLOM9_1selection")->count(), 1);
    // Deleting the item takes it out of the widget without any click, so the list is empty while
    // the record still holds its taxon.
    delete w<QListWidget>("lwLOM9_1selection")->item(0);
    // Cleaning returns to the first page but must not write the emptied list back: the record
    // still has its one classification afterwards.
    m_wizard->slotVroMediathequePushClean();
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(record->vroLOMgetClassificationTable().size(), 1);
}

void TestVireloMediathequePushV1::contributionRows()
{
    QSharedPointer<VireloSCOLOMFrV1> record(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    QVERIFY(record->vroLOMaddLifeCycleContribution("content provider", card("Éditions Dovrik"), QDate(2020, 1, 2)));
    QVERIFY(record->vroLOMaddLifeCycleContribution("author", card("Élise Lefèvre", "elise@example.org"), QDate(2021, 3, 4)));
    m_wizard->vroSetLOM(record);
    auto *rows = w<QListWidget>("lwScoLOMFR2_3");
    QCOMPARE(rows->count(), 2);
    QListWidgetItem *provider = nullptr;
    QListWidgetItem *author = nullptr;
    for (int row = 0; row < rows->count(); ++row)
        (rows->item(row)->data(Qt::UserRole + 2).toString() == "author" ? author : provider) = rows->item(row);
    QVERIFY(provider && author);
    // The rows carry their data in item roles: UserRole tells whether a click may remove the row,
    // +1 holds the serialised card, +2 the role and +3 the date.
    QVERIFY(!provider->data(Qt::UserRole).toBool());
    QVERIFY(author->data(Qt::UserRole).toBool());
    QVERIFY(author->text().startsWith(QString::fromUtf8("Élise Lefèvre (")));
    QCOMPARE(author->data(Qt::UserRole + 3).toDate(), QDate(2021, 3, 4));
    QVERIFY(author->data(Qt::UserRole + 1).toByteArray().contains("VERSION:2.1"));

    // The provider's flag is false, so clicking it leaves both rows in place. Clicking the author
    // removes the row and also takes the entity out of the record.
    emit rows->itemClicked(provider);
    QCOMPARE(rows->count(), 2);
    emit rows->itemClicked(author);
    QCOMPARE(rows->count(), 1);
    QVERIFY(!record->vroLOMgetLifeCycleContributionEntities("author", QDate(2021, 3, 4))
                 .contains(card("Élise Lefèvre", "elise@example.org")));
    QCOMPARE(record->vroLOMgetLifeCycleContributionEntities("content provider", QDate(2020, 1, 2)).size(), 1);
}

void TestVireloMediathequePushV1::addedContributorIsTheOneShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("storedMail");
    QTest::addColumn<int>("rows");
    QTest::newRow("a found name") << QString::fromUtf8("Zoé Martin") << "zoe@example.org" << 1;
    // Two cards bear this name. The one added first, with paul1, must be stored.
    QTest::newRow("a name found twice, the first") << "Paul Roux" << "paul1@example.org" << 1;
    // No card matches, so one is made from the typed name alone, without a mail.
    QTest::newRow("a typed name") << "Inconnu Durand" << "" << 1;
    // A name made only of blanks must add neither a row nor a contribution to the record.
    QTest::newRow("no name") << "  " << "" << 0;
}

void TestVireloMediathequePushV1::addedContributorIsTheOneShown()
{
    QFETCH(QString, typed);
    QFETCH(QString, storedMail);
    QFETCH(int, rows);
    QSharedPointer<VireloSCOLOMFrV1> record(new VireloSCOLOMFrV1(), &QObject::deleteLater);
    m_wizard->vroSetLOM(record);
    auto *entity = w<VireloVCardComboBox>("cbEntite");
    // The order of these calls matters: it decides which "Paul Roux" counts as the first.
    entity->vroAddVCard(card("Paul Roux", "paul1@example.org"));
    entity->vroAddVCard(card(QString::fromUtf8("Zoé Martin"), "zoe@example.org"));
    entity->vroAddVCard(card("Paul Roux", "paul2@example.org"));
    // This changes the text but not the current index, so the wizard has to find the card from
    // what is typed, not from the selected entry.
    entity->setEditText(typed);
    auto *role = w<QComboBox>("cbRole");
    // The box shows labels, not identifiers, so the label for "author" is looked up in the
    // record's vocabulary first.
    role->setCurrentIndex(role->findText(record->vroLOMgetContributeRoleVocabulary().value("author")));
    w<QDateEdit>("deDate")->setDate(QDate(2024, 5, 6));
    QTest::mouseClick(w<QPushButton>("btnPlus2_3"), Qt::LeftButton);

    auto *list = w<QListWidget>("lwScoLOMFR2_3");
    QCOMPARE(list->count(), rows);
    // Leaves early because item(0) would be null in an empty list.
    if (!rows) {
        QVERIFY(record->vroLOMgetLifeCycleContributionRoles().isEmpty());
        return;
    }
    QCOMPARE(list->item(0)->text(), QStringLiteral("%1 (%2)").arg(typed, role->currentText()));
    const QList<vCard> stored = record->vroLOMgetLifeCycleContributionEntities("author", QDate(2024, 5, 6));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().formattedName(), typed);
    QCOMPARE(QString::fromUtf8(stored.first().toByteArray(1)).contains(storedMail), true);
    // contains() is true for an empty argument, so the check above proves nothing when no mail is
    // expected; this one does.
    if (storedMail.isEmpty())
        QVERIFY(!stored.first().toByteArray(1).contains("EMAIL"));
}

void TestVireloMediathequePushV1::quitAsksToHide()
{
    // The signal is emitted while the click is being handled, so the count can be read without
    // waiting.
    QSignalSpy hide(m_wizard, &VireloMediathequePushV1::signalMediathequePushCloseOrHide);
    QTest::mouseClick(w<QPushButton>("btnVireloMediathequePushQuit"), Qt::LeftButton);
    QCOMPARE(hide.count(), 1);
}

VIRELO_TEST_MAIN(TestVireloMediathequePushV1)

#include "tst_virelomediathequepushv1.moc"
