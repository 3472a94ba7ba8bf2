/*
 * Drives the identity sheet through its child widgets, looked up by object name, and checks both
 * what it shows and what it writes back to the shared identity. A test builds its own sheet first
 * and then fills the identity, either directly through load() or by a real sign-on against a local
 * platform, because the sheet refreshes when the identity announces signalLoaded. The identity and
 * the network manager are shared by the whole process, so cleanup() has to bring both back to the
 * anonymous state between tests. The platform must be running and its address exported before the
 * first sign-on.
 */
#include "localplatform.h"
#include "testsupport.h"

#include "vireloflatboutonv1/vireloflatboutonv1.h"
#include "vireloidentitesuiv1/vireloidentitesuiv1.h"
#include "vireloidentitesv1/vireloidentitesv1.h"
#include "virelonetworkaccessmanagerv1/virelonetworkaccessmanagerv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {
// The pair is used twice and must agree: initTestCase() registers it as an account of the local
// platform, and the tests sign in with it.
const char *const login = "eleve.exemple@ecole.example";
const char *const password = "change-me";
}

using TestSupport::child;

class TestVireloIdentitesUIV1 : public QObject
{
    Q_OBJECT

private:
    // Both accessors return shared objects, so whatever a test puts into them outlives its sheet
    // until cleanup() runs.
    VireloNetworkAccessManagerV1 *manager() const { return VireloNetworkAccessManagerV1::vroShared(); }
    VireloIdentitesV1 *identity() const { return VireloIdentitesV1::vroShared(); }
    static QString field(QWidget *sheet, const char *name) { return child<QLineEdit>(sheet, name)->text(); }
    // Fills the identity as a sign-on reply would, for `who`, with the manager signed in as login.
    void load(const QString &who, const QString &domaine = QStringLiteral("ecole.example"),
              const QPixmap &avatar = QPixmap(), const QStringList &managers = {})
    {
        // The login goes to the manager before the signal is emitted: the sheet names the avatar
        // file after the manager's login, and the name field is enabled when the identity shown is
        // that user's own.
        manager()->setLoginPassword(QLatin1String(login), QLatin1String(password));
        // `who` is passed twice, first as the mail address and then as the login. The guardians
        // are a list, while the groups are one string split at its commas, here into two groups.
        identity()->vroSetIdentite(QString::fromUtf8("Lefèvre"), QString::fromUtf8("Zoé"), domaine, "01", "06",
                                   who, "3 rue des Forêts", "35000", "Saint-Brieuc", managers, who, avatar,
                                   "CP-A,Atelier théâtre");
        // Filling the identity is followed by the announcement a sign-on reply would cause; a
        // sheet built beforehand takes its new contents from it.
        emit identity()->signalLoaded();
    }

    TestSupport::LocalPlatform m_platform;

private slots:
    void initTestCase()
    {
        // The groups are an array here and reach the sheet as one line joined with a comma and a
        // blank. The photo is a picture of the local platform, which signingIn compares with the
        // saved copy.
        const QJsonObject person { { "nom", QString::fromUtf8("Lefèvre") },
                                   { "prenom", QString::fromUtf8("Zoé") },
                                   { "domaine", "ecole.example" },
                                   { "email", login },
                                   { "groupes", QJsonArray { "CP-A", QString::fromUtf8("Atelier théâtre") } },
                                   { "photoFile", "avatars/eleve.png" } };
        QVERIFY(m_platform.start(QJsonArray { TestSupport::LocalPlatform::user(login, password, person) }));
        // The address is taken from the platform once it has started, and has to be in the
        // environment before a test signs on.
        qputenv("VIRELO_NETWORK_WEBADMINXML", m_platform.baseUrl().toUtf8());
    }
    // Qt Test runs this after each test function and each data row, also after a failed one.
    void cleanup()
    {
        manager()->resetSSOState();
        identity()->vroReset();
        // Avatars saved by an earlier sign-in would break the check that the folder holds exactly
        // one file, so the folder goes as a whole.
        QDir(VireloProgramValuesV1::vroHomePath() + QStringLiteral("/dunmarsh/avatars")).removeRecursively();
    }

    void construction_showsTheAnonymousSheet()
    {
        VireloIdentitesUIV1 sheet;
        QCOMPARE(child<QStackedWidget>(&sheet, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("pageIdentiteDetails"));
        QCOMPARE(child<VireloFlatBoutonV1>(&sheet, "btnPhoto")->getIconeNormale(),
                 QStringLiteral(":/vireloidentitesv1/avatars/anonyme"));
        // While nobody is signed in, the word "Nom" is the real text of the field, not an empty
        // field.
        QCOMPARE(field(&sheet, "leNom"), QStringLiteral("Nom"));
        QVERIFY(!child<QPushButton>(&sheet, "btnUnifier")->isEnabled());
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Fiche utilisateur"));
    }

    // Takes the full path over the network: sign-on, reply, identity, signalLoaded, sheet. The
    // expected values are those registered for the account in initTestCase().
    void signingIn_showsTheNamesGroupsAndAvatarOfThePlatform()
    {
        VireloIdentitesUIV1 sheet;
        // The spy is connected before the sign-on starts, so the announcement cannot slip past it.
        QSignalSpy loaded(identity(), &VireloIdentitesV1::signalLoaded);
        manager()->setLoginPassword(QLatin1String(login), QLatin1String(password));
        manager()->vroSSOLogin();
        QVERIFY(loaded.wait(15000));
        QCOMPARE(field(&sheet, "leNom"), QString::fromUtf8("Lefèvre"));
        QCOMPARE(field(&sheet, "lePrenom"), QString::fromUtf8("Zoé"));
        QCOMPARE(field(&sheet, "leLogin"), QLatin1String(login));
        QCOMPARE(field(&sheet, "leGroupes"), QString::fromUtf8("CP-A, Atelier théâtre"));
        QCOMPARE(child<QComboBox>(&sheet, "cbIdentite")->currentText(), QLatin1String(login));
        // The names can be edited here because the identity shown belongs to the signed-in login;
        // avatarFile_isNamedAfterTheSignedInLogin covers the opposite case.
        QVERIFY(child<QLineEdit>(&sheet, "leNom")->isEnabled());
        // The platform's photo is kept under the signed-in login and shown from there.
        const QString saved = VireloProgramValuesV1::vroHomePath() + QStringLiteral("/dunmarsh/avatars/") + login + ".jpg";
        QCOMPARE(child<VireloFlatBoutonV1>(&sheet, "btnPhoto")->getIconeNormale(), saved);
        const QImage picture(saved);
        // A null image would mean that the file is missing or cannot be decoded, which the path
        // comparison above would not notice.
        QVERIFY(!picture.isNull());
        const QImage original(TestSupport::sourcePath("tools/localplatform/avatars/eleve.png"));
        // The photo is saved in its own dimensions, not scaled to the size of the button.
        QCOMPARE(picture.size(), original.size());
        // Its clear corner stays light in the JPEG, not black.
        if (qAlpha(original.pixel(0, 0)) == 0)
            QVERIFY(qGray(picture.pixel(0, 0)) > 200);
    }

    // A login serves as a file name only if it is a plain one. From dunmarsh/avatars, the two
    // steps up in "folders" would end in .config/autostart under the home path; a leading dot and
    // a backslash are refused as well.
    void avatarFile_isNamedAfterTheSignedInLogin_data()
    {
        QTest::addColumn<QString>("signedIn");
        QTest::addColumn<bool>("saved");
        QTest::newRow("plain") << QString::fromLatin1(login) << true;
        QTest::newRow("folders") << QStringLiteral("../../.config/autostart/x") << false;
        QTest::newRow("hidden") << QStringLiteral(".profile") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    }
    void avatarFile_isNamedAfterTheSignedInLogin()
    {
        QFETCH(QString, signedIn);
        QFETCH(bool, saved);
        VireloIdentitesUIV1 sheet;
        // A real picture is needed: with a null one there would be nothing to save, and the
        // refused rows would pass for the wrong reason.
        QPixmap photo(64, 64);
        photo.fill(Qt::red);
        manager()->setLoginPassword(signedIn, QLatin1String(password));
        // The reply names someone else: the file never takes that name.
        identity()->vroSetIdentite("N", "P", "d", "", "", "", "", "", "", {}, QStringLiteral("../../evil"), photo, "");
        emit identity()->signalLoaded();
        const QString avatars = VireloProgramValuesV1::vroHomePath() + QStringLiteral("/dunmarsh/avatars/");
        // Had the reply's login been used, "../../evil" would climb from dunmarsh/avatars to the
        // home path and leave evil.jpg there.
        QVERIFY(!QFileInfo::exists(VireloProgramValuesV1::vroHomePath() + QStringLiteral("/evil.jpg")));
        QCOMPARE(QFileInfo::exists(avatars + signedIn + ".jpg"), saved);
        // An accepted login gives one file and no second one under another name. A refused login
        // leaves the button without an icon path, since no file was written that it could point
        // to.
        if (saved)
            QCOMPARE(QDir(avatars).entryList(QDir::Files), QStringList { signedIn + ".jpg" });
        else
            QVERIFY(child<VireloFlatBoutonV1>(&sheet, "btnPhoto")->getIconeNormale().isEmpty());
        QVERIFY(!child<QLineEdit>(&sheet, "leNom")->isEnabled()); // not the signed-in user's own sheet
    }

    void noPhoto_givesTheDefaultAvatar()
    {
        VireloIdentitesUIV1 sheet;
        load(QLatin1String(login));
        QCOMPARE(child<VireloFlatBoutonV1>(&sheet, "btnPhoto")->getIconeNormale(),
                 QStringLiteral(":/vireloidentitesv1/avatars/defaut"));
        // load() handed over a null pixmap, yet the identity holds a picture afterwards: the
        // default avatar is not just a matter of display.
        QVERIFY(!identity()->vroGetAvatar().isNull());
    }

    void unifiedDomain_marksTheMainIdentity()
    {
        // The marker is set before the sheet is built. The domain given to load() ends with it,
        // which makes the identity a unified one.
        qputenv("VIRELO_ACCOUNTS_UNIFIEDACCOUNTSMARKER", "comptes-unifies.virelo.example");
        VireloIdentitesUIV1 sheet;
        load(QLatin1String(login), QStringLiteral("ecole.comptes-unifies.virelo.example"));
        QCOMPARE(child<QComboBox>(&sheet, "cbIdentite")->count(), 1);
        // The suffix is part of the entry's text, so the text differs from the bare login that
        // signingIn expects for an ordinary domain.
        QCOMPARE(child<QComboBox>(&sheet, "cbIdentite")->currentText(),
                 QString::fromLatin1(login) + QString::fromUtf8(" (identité principale)"));
    }

    void guardians_keepTheirTextWithoutManagers()
    {
        VireloIdentitesUIV1 sheet;
        load(QLatin1String(login), QStringLiteral("ecole.example"), QPixmap(), { QStringLiteral("Hélène") });
        QCOMPARE(field(&sheet, "leResponsable1"), QStringLiteral("Hélène"));
        // The second load passes an empty guardian list. The field is not cleared by it and still
        // shows the name from the first load.
        load(QLatin1String(login));
        QCOMPARE(field(&sheet, "leResponsable1"), QStringLiteral("Hélène"));
    }

    // The two fields are compared as typed, without trimming: "secret " and "secret" differ, while
    // two equal trailing blanks match. Two empty fields count as equal, so the sheet can be
    // updated without a new password.
    void passwords_enableTheUpdateWhenEqual_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both empty") << "" << "" << true;
        QTest::newRow("trailing blank in one") << "secret " << "secret" << false;
        QTest::newRow("same trailing blank") << "secret " << "secret " << true;
    }
    void passwords_enableTheUpdateWhenEqual()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, enabled);
        VireloIdentitesUIV1 sheet;
        // Key events go through the field as typing would. For the "both empty" row nothing is
        // sent, so that row checks the state the button has right after construction.
        QTest::keyClicks(child<QLineEdit>(&sheet, "lePassword1"), first);
        QTest::keyClicks(child<QLineEdit>(&sheet, "lePassword2"), second);
        QCOMPARE(child<QPushButton>(&sheet, "btnUpdate")->isEnabled(), enabled);
    }

    void update_writesTheTrimmedSheetIntoTheIdentity()
    {
        VireloIdentitesUIV1 sheet;
        // A real sign-on comes first, so that the fields left alone below hold the account's
        // values and the identity has a photo to keep.
        QSignalSpy loaded(identity(), &VireloIdentitesV1::signalLoaded);
        manager()->setLoginPassword(QLatin1String(login), QLatin1String(password));
        manager()->vroSSOLogin();
        QVERIFY(loaded.wait(15000));
        child<QLineEdit>(&sheet, "leAdresse3")->setText(QStringLiteral("  Dinan "));
        child<QLineEdit>(&sheet, "leMail")->setText(QStringLiteral(" zoe@ecole.example "));
        QTest::mouseClick(child<QPushButton>(&sheet, "btnUpdate"), Qt::LeftButton);
        // The blanks around both edited texts are gone, and the single mail field becomes a list
        // of one address.
        QCOMPARE(identity()->vroGetVille(), QStringLiteral("Dinan"));
        QCOMPARE(identity()->vroGetEmail(), QStringList { QStringLiteral("zoe@ecole.example") });
        // A field nobody touched is written back with the value it was loaded with.
        QCOMPARE(identity()->vroGetNom(), QString::fromUtf8("Lefèvre"));
        // Two guardian entries, the empty ones included.
        QCOMPARE(identity()->vroGetManager(), QStringList({ QString(), QString() }));
        QVERIFY(!identity()->vroGetAvatar().isNull());
    }

    void messages_showForThreeSeconds()
    {
        VireloIdentitesUIV1 sheet;
        // The sheet passes the identity's message on as a signal of its own, once per message,
        // besides showing it.
        QSignalSpy updated(&sheet, &VireloIdentitesUIV1::signalVroIdentityUpdated);
        emit identity()->signalMessageAvailable(QStringLiteral("Fiche mise à jour"));
        QCOMPARE(updated.size(), 1);
        QPlainTextEdit *message = child<QPlainTextEdit>(&sheet, "lblMessage");
        QCOMPARE(message->toPlainText(), QStringLiteral("Fiche mise à jour"));
        // Nothing is clicked: the text has to vanish by itself. The wait ends as soon as the field
        // is empty and gives up after six seconds.
        QTRY_VERIFY_WITH_TIMEOUT(message->toPlainText().isEmpty(), 6000);
    }

    void avatarPage_listsThirtySevenPicturesInFourRows()
    {
        VireloIdentitesUIV1 sheet;
        QTest::mouseClick(child<QPushButton>(&sheet, "btnPhoto"), Qt::LeftButton);
        QCOMPARE(child<QStackedWidget>(&sheet, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("pageIdentiteAvatars"));
        QGridLayout *grid = child<QGridLayout>(&sheet, "gridLayoutAvatars");
        QCOMPARE(grid->count(), 37);
        QCOMPARE(grid->rowCount(), 4);
        // Counts the pictures in the row with index 3, the fourth one. The 7 expected there leave
        // 30 of the 37 for the three rows before it.
        int lastRow = 0;
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rows, columns;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            if (row == 3)
                ++lastRow;
            QCOMPARE(grid->itemAt(i)->widget()->size(), QSize(64, 64));
        }
        QCOMPARE(lastRow, 7);
        // Each button looked up here has the resource path of its picture as object name, which is
        // how the tests find a given avatar.
        QVERIFY(sheet.findChild<QPushButton *>(QStringLiteral(":/vireloidentitesv1/avatars/anonyme")));
        QVERIFY(sheet.findChild<QPushButton *>(QStringLiteral(":/vireloidentitesv1/avatars/defaut")));
        // A second opening adds no second set.
        QTest::mouseClick(child<QPushButton>(&sheet, "btnAnnuler"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(&sheet, "btnPhoto"), Qt::LeftButton);
        QCOMPARE(grid->count(), 37);
    }

    void choosingAnAvatar_selectsOneAndConfirmsIt()
    {
        VireloIdentitesUIV1 sheet;
        QTest::mouseClick(child<QPushButton>(&sheet, "btnPhoto"), Qt::LeftButton);
        QPushButton *update = child<QPushButton>(&sheet, "btnUpdateAvatar");
        // With no picture chosen there is nothing to confirm.
        QVERIFY(!update->isEnabled());
        QPushButton *cat = sheet.findChild<QPushButton *>(QStringLiteral(":/vireloidentitesv1/avatars/chat-orange"));
        QPushButton *bear = sheet.findChild<QPushButton *>(QStringLiteral(":/vireloidentitesv1/avatars/ours-brun"));
        QVERIFY(cat && bear);
        cat->click();
        // The style sheet is what marks the chosen picture: orange when selected, transparent
        // otherwise.
        QCOMPARE(cat->styleSheet(), QStringLiteral("background-color: orange;"));
        QVERIFY(update->isEnabled());
        // Choosing a second picture releases the first, so at most one is selected.
        bear->click();
        QCOMPARE(cat->styleSheet(), QStringLiteral("background-color: transparent;"));
        // A click on the chosen picture releases it and disables the confirmation again, so the
        // next click has to select it anew before confirming.
        bear->click();
        QVERIFY(!update->isEnabled());
        bear->click();
        update->click();
        // Confirming clears the mark, hands the picture to the button and the identity, and
        // returns to the details page.
        QCOMPARE(bear->styleSheet(), QStringLiteral("background-color: transparent;"));
        QCOMPARE(child<VireloFlatBoutonV1>(&sheet, "btnPhoto")->getIconeNormale(),
                 QStringLiteral(":/vireloidentitesv1/avatars/ours-brun"));
        QCOMPARE(child<QStackedWidget>(&sheet, "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("pageIdentiteDetails"));
        // The pictures are compared as images, pixel by pixel, because QPixmap has no comparison
        // of its own.
        QCOMPARE(identity()->vroGetAvatar().toImage(), QPixmap(":/vireloidentitesv1/avatars/ours-brun").toImage());
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is declared in a source
// file, not in a header.
VIRELO_TEST_MAIN(TestVireloIdentitesUIV1)
#include "tst_vireloidentitesuiv1.moc"
