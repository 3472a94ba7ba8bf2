#ifndef VIRELOPICOTTSV1_H
#define VIRELOPICOTTSV1_H

#include <QMediaPlayer>
#include <QObject>
#include <QString>

class QTemporaryFile;

// Speaks a text aloud: synthesises it into a temporary wave file through the process's
// speech engine, plays that file and announces the end of the speech.
class VireloPicottsV1 : public QObject
{
    Q_OBJECT
public:
    enum VireloLang { None = -1, us = 0, en = 1, de = 2, es = 3, fr = 4, it = 5 };
    Q_ENUM(VireloLang)

    // lang: a VireloLang value. With no player the object plays through one of its own.
    VireloPicottsV1(int lang, QObject *parent, QMediaPlayer *player = nullptr);
    // Removes the current speech file.
    ~VireloPicottsV1() override;

    // The speed level (percent of the normal rate) of the next synthesis.
    int vroPicoSpeed() const;
    void vroPicoSetSpeed(int speed);

    // The voice of a language ("fr-FR"); empty for None and unknown values.
    static QString vroPicoVoice(int lang);

    // The language; the owner writes it before each play.
    int lang;

signals:
    // The speech file has loaded and playing starts.
    void beginOfPlay();
    // The speech has ended: played out, failed, or at once when the language is None.
    void endOfPlay();

public slots:
    // Synthesises the text and starts playing it.
    void vroPicoPlay(QString texte);
    void vroPicoPause();
    void vroPicoResume();
    // Stops and forgets the speech now playing; emits nothing.
    void vroPicoStop();
    // Takes a VireloLang key name ("fr"); None and unknown names change nothing.
    void slotVroPicoSetLang(QString code);

private slots:
    void slotMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slotMediaError(QMediaPlayer::Error error);
    void play_end();

private:
    void endSpeech();
    void endSpeechLater();

    QMediaPlayer *m_player;
    QTemporaryFile *m_currentFile;
    int m_speed;
    bool m_ownPlayer;
    // Counts the speeches started or stopped, so a late end of an older one is dropped.
    quint64 m_generation;
    bool m_speaking;
};

// The VireloLang value of a short code ("us", "en", "de", "es", "fr", "it"); -1 otherwise.
int vroPicoLangFromCode(QString code);

#endif // VIRELOPICOTTSV1_H
