#ifndef VIRELOMESSAGEBOXV1_H
#define VIRELOMESSAGEBOXV1_H

#include <QPointer>
#include <QString>
#include <QWidget>

class QLayout;

class QSettings;
class VireloFlatBoutonV1;
namespace Ui {
class VireloMessageBoxV1;
}

// The framework's message box: a frameless panel with an icon, a title, a text and up to
// five flat buttons, shown centred over its parent or, without a parent, as an
// application-modal window centred on the screen. It answers through one signal per button
// followed by signalVroMessageBoxButtonClicked(), and while it is visible it takes every key
// press of the application (Escape cancels, Return or Enter accepts or closes).
class VireloMessageBoxV1 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(enumVireloMessageBoxMode mode READ getMode WRITE setMode)

public:
    // The button sets; buttons always stand in the order Annuler, Fermer, OK, Non, Oui.
    enum enumVireloMessageBoxMode {
        vroNoButton = 0,
        vroCloseButton = 1,
        vroAcceptCancelButton = 2,
        vroAcceptCancelCloseButton = 3,
        vroYesNoButton = 4,
        vroYesNoCancelButton = 5,
        vroOKButton = 6
    };
    Q_ENUM(enumVireloMessageBoxMode)

    // The answers carried by signalVroMessageBoxButtonClicked().
    enum enumVireloMessageBoxButtonClicked {
        Accept = 0,
        Reject = 1,
        CloseOrHide = 2,
        Yes = 3,
        No = 4
    };
    Q_ENUM(enumVireloMessageBoxButtonClicked)

    // Builds the box hidden, over its parent, with the Fermer button only. With
    // deleteOnClose the box deletes itself once it has answered.
    VireloMessageBoxV1(QString titre, QString texte, bool deleteOnClose, QWidget *parent = nullptr);
    ~VireloMessageBoxV1() override;

    // Builds a box with that title and text and shows it.
    static VireloMessageBoxV1 *showMessage(QString texte, QWidget *parent, QString titre, bool deleteOnClose);
    // The same with the wink icon chosen before showing.
    static VireloMessageBoxV1 *showMessage(QString texte, QWidget *parent, QString titre, bool wink,
                                           bool deleteOnClose);
    // Shows a box, deleted once answered, over the active window or else the last visible
    // top-level window (on the screen when there is none); null, and nothing shown, in a process without widgets.
    static VireloMessageBoxV1 *showOverLastWindow(const QString &titre, const QString &texte);

    // The button set shown (any unknown value shows no button).
    enumVireloMessageBoxMode getMode() const;
    void setMode(enumVireloMessageBoxMode mode);

    // The winking icon (true) or the "oups" icon (false).
    void setWink(bool wink);
    bool getWink() const;

    // Sets the title, the text and the icon, then shows the box.
    void setMessage(QString titre, QString texte, bool wink = false);

    // Sets the point size of the title.
    void setTitleFontSize(int taille);
    // Shows that picture as the icon when the file exists.
    void setIcon(QString chemin);
    // Lets the box be heard: a sound file, or the box's text spoken when none is given, through
    // the registered sound player (nothing without one).
    void setMultimediaSound(QString chemin = QString());
    // Builds a box's sound player in frame, its control bar added to layout: the sound file
    // (a null path: the given text is spoken). The application object registers the
    // multimedia one; the box itself knows no sound.
    using SoundPlayerMaker = void (*)(QWidget *frame, QLayout *layout, const QString &path, const QString &text);
    static void vroSetSoundPlayerMaker(SoundPlayerMaker maker);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalVroMessageBoxCloseOrHide();
    void signalVroMessageBoxCancel();
    void signalVroMessageBoxOK();
    void signalVroMessageBoxYES();
    void signalVroMessageBoxNO();
    // Declared for callers that build input boxes on this one; never emitted here.
    void signalVroInputBoxOK(QString);
    void signalVroMessageBoxButtonClicked(VireloMessageBoxV1::enumVireloMessageBoxButtonClicked);

protected:
    // Grows the box, before it shows, to hold its whole text and picture.
    void showEvent(QShowEvent *event) override;

protected slots:
    virtual void on_btnOK_clicked();

public slots:
    void on_btnFermer_clicked();
    void on_btnAnnuler_clicked();
    void on_btnOui_clicked();
    void on_btnNon_clicked();
    // The button clicked last (none before the first click).
    VireloFlatBoutonV1 *getLastClicked();
    // Records the button that sent the current click as the last clicked one.
    void setLastClicked();

private:
    void applyColourSettings();
    void fitToContents();
    void keepShapedTexts();
    void leaveBackgroundsToFrame();
    void answer(enumVireloMessageBoxButtonClicked reponse);

    Ui::VireloMessageBoxV1 *ui;
    QPointer<QWidget> m_parent;
    bool m_deleteOnClose;
    QSettings *m_settings;
    QPointer<VireloFlatBoutonV1> m_lastClicked;
    enumVireloMessageBoxMode m_mode;
    bool m_wink;
};

#endif // VIRELOMESSAGEBOXV1_H
