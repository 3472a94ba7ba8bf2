/*
 * Sends notices through vroNotify and checks what the registered presenter makes of them: the kind
 * decides which box appears, closing the box runs the caller's callback, and with no presenter the
 * call returns false and shows nothing. The presenter is state shared by the tests, and the first
 * two rely on the one registered by the application. Boxes are looked up among the visible
 * top-level widgets, so leftovers have to be cleared between steps.
 */
#include <QtTest>

#include <QMessageBox>

#include "testsupport.h"
#include "virelomessageboxv1/virelomessageboxv1.h"
#include "virelousernoticev1/virelousernoticev1.h"

// What model code tells the user reaches the presenter the application object registers,
// which shows the very boxes model code used to build itself.
class TestVireloUserNoticeV1 : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot of this name after each test function, even a failed one;
    // applicationShowsEachKind also calls it between its steps.
    void cleanup();
    void applicationShowsEachKind();
    void afterCloseFollowsTheBox();
    // Has to stay last: it ends with no presenter registered, and the slots run in the order they
    // are declared.
    void withoutPresenterNothingIsShown();
};

namespace {

// Gives the first visible widget of the type, or null. Hidden ones are passed over, so a box that
// is closed but not yet deleted does not count.
template <typename T>
T *shownTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    return nullptr;
}

class Recorder : public VireloUserNoticePresenterV1
{
public:
    void present(const VireloUserNoticeV1 &notice) override { seen << notice.title; }
    QStringList seen;
};

} // namespace

void TestVireloUserNoticeV1::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<VireloMessageBoxV1 *>(widget) || qobject_cast<QMessageBox *>(widget))
            delete widget;
}

void TestVireloUserNoticeV1::applicationShowsEachKind()
{
    QVERIFY(VireloUserNotice::vroNotify(VireloUserNoticeV1::Hint, QStringLiteral("Un petit coup de pouce ?"),
                                        QStringLiteral("Regarde bien")));
    // The wait runs the event loop, so a box that appears only after the call has returned is
    // found too.
    QTRY_VERIFY(shownTopLevel<VireloMessageBoxV1>());
    QVERIFY(shownTopLevel<VireloMessageBoxV1>()->getWink());
    // The next notice is looked up by the same box class, so this box must be gone or it could be
    // taken for the new one.
    cleanup();

    QVERIFY(VireloUserNotice::vroNotify(VireloUserNoticeV1::Message, QStringLiteral("Titre"), QStringLiteral("Texte")));
    QTRY_VERIFY(shownTopLevel<VireloMessageBoxV1>());
    QCOMPARE(shownTopLevel<VireloMessageBoxV1>()->getMode(), VireloMessageBoxV1::vroOKButton);
    cleanup();

    VireloUserNoticeV1 warning;
    warning.kind = VireloUserNoticeV1::Warning;
    warning.title = QStringLiteral("Configuration enregistrée");
    warning.text = QStringLiteral("Host : 127.0.0.1");
    warning.objectName = QStringLiteral("vroProxySavedBox");
    QVERIFY(VireloUserNotice::vroNotify(warning));
    QTRY_VERIFY(shownTopLevel<QMessageBox>());
    QMessageBox *box = shownTopLevel<QMessageBox>();
    QCOMPARE(box->objectName(), QStringLiteral("vroProxySavedBox"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->text(), QStringLiteral("Host : 127.0.0.1"));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
}

void TestVireloUserNoticeV1::afterCloseFollowsTheBox()
{
    QObject context;
    int calls = 0;
    VireloUserNoticeV1 notice;
    notice.title = QStringLiteral("Téléchargement");
    notice.text = QStringLiteral("Le fichier n'a pas pu être téléchargé.");
    notice.context = &context;
    notice.afterClose = [&calls] { ++calls; };
    QVERIFY(VireloUserNotice::vroNotify(notice));
    QTRY_VERIFY(shownTopLevel<VireloMessageBoxV1>());
    // Still 0 while the box is open, so the 1 awaited below comes from closing it.
    QCOMPARE(calls, 0);
    shownTopLevel<VireloMessageBoxV1>()->close();
    QTRY_COMPARE(calls, 1);
}

void TestVireloUserNoticeV1::withoutPresenterNothingIsShown()
{
    Recorder recorder;
    VireloUserNotice::vroSetPresenter(&recorder);
    QVERIFY(VireloUserNotice::vroNotify(VireloUserNoticeV1::OverLastWindow, QStringLiteral("A"), QString()));
    QCOMPARE(recorder.seen, QStringList { QStringLiteral("A") });
    // Setting null also takes the local recorder out of use before it is destroyed.
    VireloUserNotice::vroSetPresenter(nullptr);
    QVERIFY(!VireloUserNotice::vroNotify(VireloUserNoticeV1::Message, QStringLiteral("B"), QString()));
    // Still 1: a presenter that has been replaced receives nothing more.
    QCOMPARE(recorder.seen.size(), 1);
    QVERIFY(!shownTopLevel<VireloMessageBoxV1>());
}

VIRELO_TEST_MAIN(TestVireloUserNoticeV1)

#include "tst_virelousernoticev1.moc"
