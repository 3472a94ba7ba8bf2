/*
 * Tests the picture player, a façade whose media is put together from its picture, sound and text
 * properties, and the container that lets go of a façade it holds. initTestCase() installs a
 * factory so that façades built afterwards get a RecordingViewer, which shows nothing and only
 * lists the media it receives. The tests compare that list, the façade's current media and the
 * number of signals. The factory has to be set before the first façade is built.
 */
#include <QPointer>
#include <QSignalSpy>

#include "testsupport.h"
#include "virelomultimediav1/virelomediaviewerinterface.h"
#include "virelomultimediav1/virelomultimediawidgetcontainer.h"
#include "virelomultimediav1/virelopictureplayerv1.h"

namespace {

// A viewer that only remembers the media it was asked to show.
class RecordingViewer : public VireloMediaViewerInterface
{
public:
    QStringList shown;
    // Given the widget as parent, the layout becomes the widget's own and is deleted with it.
    QBoxLayout *layout = new QBoxLayout(QBoxLayout::TopToBottom, this);

    void vroMediaViewerSetPicture(QString) override {}
    void vroMediaViewerSetText(QString) override {}
    void vroMediaViewerSetSound(QString) override {}
    void vroMediaViewerSetMedia(QString picture, QString sound, QString text) override
    {
        // Joined with bars so that empty parts stay visible: a text alone gives "||Le loup". Only
        // whole media are listed; the single setters leave no trace.
        shown << picture + QLatin1Char('|') + sound + QLatin1Char('|') + text;
    }
    void vroMediaViewerSetTextPosition(enumAlignment) override {}
    QBoxLayout *vroMediaViewerGetLayout() override { return layout; }
    void slotVroMediaViewerPlay() override {}
    void slotVroMediaViewerPause() override {}
    void slotVroMediaViewerStop() override {}
    void slotVroMediaViewerResume() override {}
};

RecordingViewer *viewerOf(VireloMultiMediaV1 &facade)
{
    // The cast is unchecked and holds only while the factory of initTestCase() is in place.
    return static_cast<RecordingViewer *>(facade.getViewer());
}

QString current(VireloMultiMediaV1 &facade)
{
    // Uses the same form as RecordingViewer::shown, so both can be compared with one string.
    const VireloMediaMedias m = facade.vroMultiMediaGetCurrentMedia();
    return m.vroMediaMediaGetPicture() + QLatin1Char('|') + m.vroMediaMediaGetSound() + QLatin1Char('|')
        + m.vroMediaMediaGetText();
}

} // namespace

class TestVireloPicturePlayerV1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VireloMultiMediaV1::vroMultiMediaSetViewerFactory(
            [](VireloMultiMediaV1::enumMediaViewerType) { return new RecordingViewer; });
    }

    void cleanupTestCase() { VireloMultiMediaV1::vroMultiMediaSetViewerFactory(nullptr); }

    // The media of the constructor is shown; the first property change replaces it by a
    // media made of the properties alone.
    void propertyChangeReplacesTheMedia()
    {
        VireloPicturePlayerV1 player(QStringLiteral("a.png"), QStringLiteral("b.ogg"), QStringLiteral("Le chat"));
        QCOMPARE(current(player), QStringLiteral("a.png|b.ogg|Le chat"));
        QCOMPARE(viewerOf(player)->shown.last(), QStringLiteral("a.png|b.ogg|Le chat"));
        // The constructor's media does not fill the properties. That is why changing the text
        // alone, below, drops "a.png" and "b.ogg".
        QVERIFY(player.picturePath().isEmpty());

        QSignalSpy changed(&player, &VireloPicturePlayerV1::signalVireloPicturePlayerTextChanged);
        // setProperty() returns true only for a property declared in the class, so this checks the
        // declaration as well as the setter.
        QVERIFY(player.setProperty("text", QStringLiteral("Le loup")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(player.property("text").toString(), QStringLiteral("Le loup"));
        QCOMPARE(current(player), QStringLiteral("||Le loup"));
        QCOMPARE(viewerOf(player)->shown.last(), QStringLiteral("||Le loup"));
    }

    void sameValueTwiceRebuildsTwice()
    {
        VireloPicturePlayerV1 player;
        QSignalSpy changed(&player, &VireloPicturePlayerV1::signalVireloPicturePlayerPicturePathChanged);
        // Building the player may already have shown a media, so only the difference is tested.
        const int before = viewerOf(player)->shown.size();
        player.vroPicturePlayerSetPicturePath(QStringLiteral("a.png"));
        player.vroPicturePlayerSetPicturePath(QStringLiteral("a.png"));
        // The setters do not compare with the old value: an equal path still sends the signal and
        // rebuilds the media.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(viewerOf(player)->shown.size(), before + 2);
        player.vroPicturePlayerSetSoundPath(QStringLiteral("b.ogg"));
        // The picture set earlier is kept in its property and goes into the new media along with
        // the sound.
        QCOMPARE(current(player), QStringLiteral("a.png|b.ogg|"));
    }

    void setMediaRebuildsOnce()
    {
        VireloPicturePlayerV1 player;
        QSignalSpy media(&player, &VireloPicturePlayerV1::signalVireloPicturePlayerMediaChanged);
        QSignalSpy picture(&player, &VireloPicturePlayerV1::signalVireloPicturePlayerPicturePathChanged);
        const int before = viewerOf(player)->shown.size();
        player.vroPicturePlayerSetMedia(QStringLiteral("c.png"), QStringLiteral("d.ogg"), QStringLiteral("Le renard"));
        QCOMPARE(media.count(), 1);
        // Setting all three together sends only the media signal, and the viewer gets one new
        // media instead of three.
        QCOMPARE(picture.count(), 0);
        QCOMPARE(viewerOf(player)->shown.size(), before + 1);
        QCOMPARE(current(player), QStringLiteral("c.png|d.ogg|Le renard"));
        QCOMPARE(player.soundPath(), QStringLiteral("d.ogg"));
    }

    // A façade held directly survives its container; one nested deeper goes with it.
    void containerLetsItsFacadeGo()
    {
        auto *container = new VireloMultiMediaWidgetContainer;
        QPointer<VireloMultiMediaV1> direct = new VireloMultiMediaV1(container);
        auto *inner = new QWidget(container);
        QPointer<VireloMultiMediaV1> nested = new VireloMultiMediaV1(inner);
        QPointer<QWidget> other = new QWidget(container);
        delete container;
        QVERIFY(!direct.isNull());
        // A widget deletes its children, so the container must have released this façade before
        // its own children went.
        QCOMPARE(direct->parent(), static_cast<QObject *>(nullptr));
        QVERIFY(nested.isNull());
        QVERIFY(other.isNull());
        // Without a parent the façade has no owner left, so the test deletes it.
        delete direct.data();
    }
};

VIRELO_TEST_MAIN(TestVireloPicturePlayerV1)
#include "tst_virelopictureplayerv1.moc"
