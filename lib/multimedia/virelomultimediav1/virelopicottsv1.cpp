/*
 * Turns a text into a wave file with the current speech engine and plays it. vroPicoPlay
 * synthesises, then hands the file to the player; for the object's own player,
 * slotMediaStatusChanged starts it once loaded and ends the speech when it has played out.
 * Failures go through endSpeechLater, which queues endSpeech. m_speaking lets the slots ignore
 * status changes outside a speech, and m_generation, raised at each start, stop and end, tells a
 * queued end whether its speech is still the current one.
 */
#include "virelopicottsv1.h"

#include <QDir>
#include <QCursor>
#include <QGuiApplication>
#include <QMap>
#include <QMediaContent>
#include <QMetaEnum>
#include <QTemporaryFile>
#include <QUrl>
#include <cstdio>

#include "virelottsv1/virelospeechenginev1.h"

VireloPicottsV1::VireloPicottsV1(int lang, QObject *parent, QMediaPlayer *player)
    : QObject(parent)
    , lang(lang)
    , m_player(player)
    , m_currentFile(nullptr)
    , m_speed(100)
    , m_ownPlayer(player == nullptr)
    , m_generation(0)
    , m_speaking(false)
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                &VireloPicottsV1::slotMediaStatusChanged, Qt::UniqueConnection);
        connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
                &VireloPicottsV1::slotMediaError, Qt::UniqueConnection);
        m_player->setVolume(100);
    }
}

VireloPicottsV1::~VireloPicottsV1()
{
    if (m_ownPlayer && m_player)
        m_player->stop();
    // Null after a speech has ended; the files of earlier speeches are children and go with the
    // QObject part.
    delete m_currentFile;
}

int VireloPicottsV1::vroPicoSpeed() const
{
    return m_speed;
}

void VireloPicottsV1::vroPicoSetSpeed(int speed)
{
    m_speed = speed;
}

QString VireloPicottsV1::vroPicoVoice(int lang)
{
    static const char *const voices[] = {"en-US", "en-GB", "de-DE", "es-ES", "fr-FR", "it-IT"};
    // The table is indexed by the VireloLang value: 4 (fr) gives fr-FR, while None (-1) would read
    // before its start.
    if (lang < 0 || lang > 5)
        return QString();
    return QString::fromLatin1(voices[lang]);
}

void VireloPicottsV1::vroPicoPlay(QString texte)
{
    if (lang == None) {
        emit endOfPlay();
        return;
    }
    ++m_generation;
    m_speaking = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    // Each speech gets a file of its own; earlier ones stay children until this object goes.
    QTemporaryFile *file = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/dm-XXXXXXX.wav"), this);
    m_currentFile = file;
    bool synthesised = false;
    if (file->open()) {
        const QString voice = vroPicoVoice(lang);
        QString error;
        if (voice.isEmpty()) {
            fprintf(stderr, "No voice for language %i\n", lang);
        } else if (!VireloSpeechEngineV1::current()->synthesize(texte, voice, m_speed, file, &error)) {
            fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        } else if (!file->flush()) {
            fprintf(stderr, "Cannot close output wave file\n");
        } else {
            synthesised = true;
        }
        // Closing a QTemporaryFile keeps it on disk under its name, which the player needs to open
        // it.
        file->close();
    }
    QGuiApplication::restoreOverrideCursor();

    if (!synthesised) {
        // Nothing will play: end the speech so that the owner does not wait for it
        // forever. Announced once the caller's own step is over, and dropped when the caller
        // stops or restarts the speech first.
        endSpeechLater();
        return;
    }
    m_player->setMedia(QMediaContent(QUrl::fromLocalFile(file->fileName())));
}

void VireloPicottsV1::vroPicoPause()
{
    m_player->pause();
}

void VireloPicottsV1::vroPicoResume()
{
    m_player->play();
}

void VireloPicottsV1::vroPicoStop()
{
    // Raised and cleared before the player is touched, so that status changes caused by stop and
    // setMedia are ignored and a queued end is dropped.
    ++m_generation;
    m_speaking = false;
    m_player->stop();
    m_player->setMedia(QMediaContent());
}

void VireloPicottsV1::slotVroPicoSetLang(QString code)
{
    const QMetaEnum langs = QMetaEnum::fromType<VireloLang>();
    bool ok = false;
    const int value = langs.keyToValue(code.toLatin1().constData(), &ok);
    // "None" is a valid key with value -1, so ok alone would let it through.
    if (ok && value >= 0 && value <= 5)
        lang = value;
}

void VireloPicottsV1::slotMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (!m_speaking)
        return;
    switch (status) {
    case QMediaPlayer::LoadedMedia:
        m_player->play();
        emit beginOfPlay();
        break;
    case QMediaPlayer::EndOfMedia:
        endSpeech();
        break;
    case QMediaPlayer::InvalidMedia:
        fprintf(stderr, "Cannot play the speech file\n");
        endSpeechLater();
        break;
    default:
        break;
    }
}

void VireloPicottsV1::slotMediaError(QMediaPlayer::Error error)
{
    if (!m_speaking || error == QMediaPlayer::NoError)
        return;
    fprintf(stderr, "Cannot play the speech file (%i): %s\n", int(error),
            m_player->errorString().toLocal8Bit().constData());
    endSpeechLater();
}

void VireloPicottsV1::endSpeech()
{
    // m_speaking goes first so that the status changes set off below do not re-enter. endOfPlay
    // comes last: a slot that starts a new speech from it would otherwise have its media cleared
    // here.
    m_speaking = false;
    ++m_generation;
    m_player->stop();
    m_player->setMedia(QMediaContent());
    m_currentFile = nullptr;
    emit endOfPlay();
}

void VireloPicottsV1::endSpeechLater()
{
    // Example: a speech started as generation 1 fails and queues its end with 1; vroPicoStop
    // raises the counter to 2, and the queued call finds that 1 is not 2 and does nothing. This
    // likewise drops the second end when one failure reports both InvalidMedia and an error.
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation]() {
            if (m_speaking && generation == m_generation)
                endSpeech();
        },
        Qt::QueuedConnection);
}

void VireloPicottsV1::play_end()
{
    if (m_currentFile)
        m_currentFile->remove();
    emit endOfPlay();
}

int vroPicoLangFromCode(QString code)
{
    static const QMap<int, QString> codes = {
        {-1, QStringLiteral("Unset")}, {0, QStringLiteral("us")}, {1, QStringLiteral("en")},
        {2, QStringLiteral("de")},     {3, QStringLiteral("es")}, {4, QStringLiteral("fr")},
        {5, QStringLiteral("it")},
    };
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        if (it.value() == code)
            return it.key();
    }
    return -1;
}
