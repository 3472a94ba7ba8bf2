#ifndef VIRELOPICTUREPLAYERV1_H
#define VIRELOPICTUREPLAYERV1_H

#include <QString>

#include "virelomultimediav1.h"

// A façade that shows exactly one media item described by three properties, so that the item
// can be set property by property (a form designer, a property editor) and is shown anew at
// every change.
class VireloPicturePlayerV1 : public VireloMultiMediaV1
{
    Q_OBJECT
    Q_PROPERTY(QString picturePath READ picturePath WRITE vroPicturePlayerSetPicturePath
                   NOTIFY signalVireloPicturePlayerPicturePathChanged)
    Q_PROPERTY(QString soundPath READ soundPath WRITE vroPicturePlayerSetSoundPath
                   NOTIFY signalVireloPicturePlayerSoundPathChanged)
    Q_PROPERTY(QString text READ text WRITE vroPicturePlayerSetText
                   NOTIFY signalVireloPicturePlayerTextChanged)
public:
    // An empty player (no media until a property is set).
    explicit VireloPicturePlayerV1(QWidget *parent = nullptr);
    // A player showing that media; the properties stay empty until one is set.
    VireloPicturePlayerV1(QString picture, QString sound, QString text, QWidget *parent = nullptr);
    ~VireloPicturePlayerV1() override;

    QString picturePath() const { return m_picturePath; }
    QString soundPath() const { return m_soundPath; }
    QString text() const { return m_text; }

    // Each setter announces the value, also when it did not change, and the media is rebuilt.
    void vroPicturePlayerSetPicturePath(QString path);
    void vroPicturePlayerSetSoundPath(QString path);
    void vroPicturePlayerSetText(QString text);
    // Sets all three and rebuilds the media once.
    void vroPicturePlayerSetMedia(QString picture, QString sound, QString text);

signals:
    void signalVireloPicturePlayerPicturePathChanged(QString path);
    void signalVireloPicturePlayerSoundPathChanged(QString path);
    void signalVireloPicturePlayerTextChanged(QString text);
    void signalVireloPicturePlayerMediaChanged();

public slots:
    // Shows the one media made of the current picture path, sound path and text.
    void slotVroSomethingChanged();

private:
    void setUp();

    QString m_picturePath;
    QString m_soundPath;
    QString m_text;
};

#endif // VIRELOPICTUREPLAYERV1_H
