/*
 * Encodes one short stereo wave to a tagged Ogg file, then compares what OggVorbisReader reports
 * with vorbis-tools and with the literals given to the encoder. Qt Test runs initTestCase first,
 * and it has to: it fills m_tagged, which the tag, lazy-read and seek tests open. If a tool is
 * absent, the skip there skips the whole class. The other tests make their own input or use paths
 * that the reader is expected to refuse.
 */
#include <QRegularExpression>
#include <QTemporaryDir>

#include "audiofixtures.h"
#include "vireloaudiov1/oggvorbisreader.h"
#include "testsupport.h"

using namespace AudioFixtures;

class TestOggVorbisReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_tagged;

    // "field=value" lines of vorbiscomment -l, the field in lower case.
    QMap<QString, QString> vorbiscommentTags(const QString &ogg)
    {
        QMap<QString, QString> tags;
        const QStringList lines = tool(QStringLiteral("vorbiscomment"), { QStringLiteral("-l"), ogg })
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            // Only the first '=' splits the line, so a value may contain more of them. "TBPM=96.5"
            // gives the key "tbpm" and the value "96.5".
            const int eq = line.indexOf(QLatin1Char('='));
            // A line with no '=' (-1) or with an empty name (0) is dropped. When a field is
            // repeated, its first value is kept.
            if (eq > 0 && !tags.contains(line.left(eq).toLower()))
                tags.insert(line.left(eq).toLower(), line.mid(eq + 1));
        }
        return tags;
    }

private slots:
    void initTestCase()
    {
        for (const char *t : { "sox", "oggenc", "ogginfo", "vorbiscomment" })
            if (!TestSupport::haveTool(QLatin1String(t)))
                QSKIP("sox or vorbis-tools are missing");
        const QString wave = m_dir.filePath(QStringLiteral("tagged.wav"));
        // 1.3 s is the length gettersReadLazily expects, so the two must change together.
        QVERIFY(soxSynth(wave, 44100, 2, 16, 1.3));
        m_tagged = m_dir.filePath(QStringLiteral("tagged.ogg"));
        // The tests compare against these literals. The accented artist also exercises the text
        // encoding on the way through the tools and the reader.
        QVERIFY(oggenc(wave, m_tagged,
                       { QStringLiteral("-t"), QStringLiteral("Le chat qui dort"),
                         QStringLiteral("-a"), QStringLiteral("Élodie Brûlé"),
                         QStringLiteral("-l"), QStringLiteral("Histoires"),
                         QStringLiteral("-d"), QStringLiteral("2024-05-01"),
                         QStringLiteral("-G"), QStringLiteral("Conte"),
                         QStringLiteral("-N"), QStringLiteral("7"),
                         QStringLiteral("-c"), QStringLiteral("DESCRIPTION=Un chat, une souris."),
                         QStringLiteral("-c"), QStringLiteral("TBPM=96.5") }));
    }

    // The reader agrees with vorbiscomment and ogginfo on the same file.
    void tagsAndDurationAgreeWithVorbisTools()
    {
        const QMap<QString, QString> tags = vorbiscommentTags(m_tagged);
        // Without this guard an empty tool output would make each tags.value() empty, and a reader
        // that found nothing would agree with it.
        QVERIFY(!tags.isEmpty());
        OggVorbisReader reader(m_tagged);
        QCOMPARE(reader.readInfos(), 1);
        QCOMPARE(reader.title(), tags.value(QStringLiteral("title")));
        // The literal is checked as well as the tool's answer, so a tag lost while encoding cannot
        // pass as agreement.
        QCOMPARE(reader.title(), QStringLiteral("Le chat qui dort"));
        QCOMPARE(reader.artist(), tags.value(QStringLiteral("artist")));
        QCOMPARE(reader.artist(), QStringLiteral("Élodie Brûlé"));
        QCOMPARE(reader.album(), tags.value(QStringLiteral("album")));
        QCOMPARE(reader.date(), tags.value(QStringLiteral("date")));
        QCOMPARE(reader.genre(), tags.value(QStringLiteral("genre")));
        QCOMPARE(reader.trackNumber(), tags.value(QStringLiteral("tracknumber")));
        QCOMPARE(reader.description(), tags.value(QStringLiteral("description")));
        // The value comes from the TBPM field; 96.5 is exact in binary, so the text converts to a
        // float without rounding.
        QCOMPARE(reader.bpm(), 96.5f);
        QCOMPARE(reader.channels(), 2);
        const double length = ogginfoLength(m_tagged);
        QVERIFY(length > 0);
        QVERIFY2(qAbs(reader.duration() - length) < 0.001,
                 qPrintable(QStringLiteral("%1 vs %2").arg(reader.duration()).arg(length)));
    }

    void gettersReadLazily()
    {
        // Neither open() nor readInfos() is called here: the first getter has to trigger the
        // reading itself.
        OggVorbisReader reader(m_tagged);
        QCOMPARE(reader.genre(), QStringLiteral("Conte"));
        QVERIFY(qAbs(reader.duration() - 1.3) < 0.01);
    }

    void seekCountsHalfFrames()
    {
        OggVorbisReader reader(m_tagged);
        // Before open() a seek is expected to return 0 instead of failing in some other way.
        QCOMPARE(reader.seek(1000), qint64(0)); // never opened
        QCOMPARE(reader.open(), 1);
        // The file lasts 1.3 s, or 57330 samples per channel, so this target lies before its end.
        QCOMPARE(reader.seek(44100), qint64(44100));
    }

    void sixChannels()
    {
        const QString wave = m_dir.filePath(QStringLiteral("six.wav"));
        const QString ogg = m_dir.filePath(QStringLiteral("six.ogg"));
        QVERIFY(soxSynth(wave, 44100, 6, 16, 0.2));
        QVERIFY(oggenc(wave, ogg));
        OggVorbisReader reader(ogg);
        // Six channels are refused with -3, yet the channel count that was read stays available,
        // unlike in refusedFiles, where it is 0.
        QCOMPARE(reader.readInfos(), -3);
        QCOMPARE(reader.channels(), 6);
    }

    void refusedFiles_data()
    {
        // open() tells a path that does not exist (-1) from a file whose content cannot be used
        // (-2).
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("openResult");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/none.ogg") << -1;
        QTest::newRow("not Ogg/Vorbis")
            << TestSupport::sourcePath(QStringLiteral("tests/data/ogg-not-vorbis.ogg")) << -2;
        QTest::newRow("cut inside its headers")
            << TestSupport::sourcePath(QStringLiteral("tests/data/ogg-truncated-in-headers.ogg")) << -2;
    }

    void refusedFiles()
    {
        QFETCH(QString, path);
        QFETCH(int, openResult);
        {
            // This reader has its own scope, so the one below starts without an earlier open() and
            // has to fail through readInfos() alone.
            OggVorbisReader reader(path);
            QCOMPARE(reader.open(), openResult);
            QCOMPARE(reader.seek(10), qint64(0));
        }
        OggVorbisReader reader(path);
        // readInfos() gives -3 for both kinds of open() failure, and the getters then return zeros
        // and empty strings.
        QCOMPARE(reader.readInfos(), -3);
        QCOMPARE(reader.duration(), 0.0);
        QCOMPARE(reader.channels(), 0);
        QVERIFY(reader.title().isEmpty());
        QVERIFY(reader.description().isEmpty());
        QCOMPARE(reader.bpm(), 0.0f);
    }

    void extensions()
    {
        QCOMPARE(OggVorbisReader::supportedExtensions(), QStringList { QStringLiteral("ogg") });
    }
};

VIRELO_TEST_MAIN(TestOggVorbisReader)
#include "tst_oggvorbisreader.moc"
