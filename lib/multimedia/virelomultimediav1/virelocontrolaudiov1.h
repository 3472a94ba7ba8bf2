#ifndef VIRELOCONTROLAUDIOV1_H
#define VIRELOCONTROLAUDIOV1_H

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFlags>
#include <QFrame>
#include <QPointer>
#include <QWidget>

class VireloMultiMediaV1;
class VireloAudioLevelWidgetV1;
namespace Ui {
class VireloControlAudioV1;
}

// The row of flat buttons under a multimedia façade: magnifier, previous, pause, play,
// stop, next, record, the level meter, the output toggle, the speech speed and hide. The
// owner sets its state; the bar then enables the buttons that make sense for that state,
// the owner's current media and its speech language.
class VireloControlAudioV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumControlType { PlayerType = 0, RecorderType = 1 };
    Q_ENUM(enumControlType)
    enum enumControlAudioState { Playing = 0, Stopped = 1, Paused = 2, Recording = 3 };
    Q_ENUM(enumControlAudioState)
    enum enumControlButton {
        BtnPlay = 1,
        BtnPause = 2,
        BtnStop = 4,
        BtnRecord = 8,
        BtnPrevious = 16,
        BtnNext = 32,
        BtnMagnifyingGlass = 64,
        BtnHide = 128,
        BtnToggleOutput = 256
    };
    Q_ENUM(enumControlButton)
    Q_DECLARE_FLAGS(flagControlButtons, enumControlButton)
    Q_FLAG(flagControlButtons)

    // The owner is the façade the bar reads; it is not the bar's Qt parent.
    VireloControlAudioV1(VireloMultiMediaV1 *owner, enumControlType type);
    ~VireloControlAudioV1() override;

    // Stores the state and enables the buttons of that state.
    void vroControlAudioSetState(enumControlAudioState state);
    enumControlAudioState vroControlAudioGetState() const;
    // Stores the type, then applies the stopped state.
    void vroControlAudioSetType(enumControlType type);
    enumControlType vroControlAudioGetType() const;
    // Shows or hides every button whose flag is set.
    void vroControlAudioSetButtonsVisible(flagControlButtons buttons, bool visible);
    // Enables or disables every button whose flag is set; Play and Record only with a sound
    // path to play or record, the output toggle only with a head-phones device.
    void vroControlAudioSetButtonsEnabled(flagControlButtons buttons, bool enabled);
    // The seven play buttons at once; enabling re-applies the stored state.
    void vroControlAudioSetEnabled(bool enabled);
    // Checks the output toggle (head-phones) or not (loud-speakers) and shows its pictures.
    void vroControlAudioSetOutputChecked(bool headPhones);
    // The level meter.
    VireloAudioLevelWidgetV1 *getLevelMeter();
    // Whether the speech speed may show; shows or hides it.
    void vroControlAudioSetSpeedVisible(bool visible);
    bool vroControlAudioIsSpeedVisible() const;
    QFrame *vroControlAudioGetSpeedFrame();
    // Shows the speech speed.
    void vroControlAudioSetSpeed(int speed);
    // Lays the bar out in this direction; true when it changed.
    bool vroControlAudioSetDirection(QBoxLayout::Direction direction);
    // Shows or hides the bar.
    void vroControlAudioSetVisible(bool visible);

signals:
    void signalVroControlAudioPlayClicked();
    void signalVroControlAudioPauseClicked();
    void signalVroControlAudioStopClicked();
    void signalVroControlAudioNextClicked();
    void signalVroControlAudioPreviousClicked();
    void signalVroControlAudioBtnHideClicked();
    void signalVroControlAudioRecordClicked();
    void signalVroControlAudioMagnifyingGlassClicked();
    // True means head-phones.
    void signalVroControlAudioToggleOutput(bool headPhones);
    void signalVroControlAudioSpeedChanged(int speed);

private slots:
    void on_btnVireloControlAudioPrevious_clicked();
    void on_btnVireloControlAudioPause_clicked();
    void on_btnVireloControlAudioPlay_clicked();
    void on_btnVireloControlAudioStop_clicked();
    void on_btnVireloControlAudioNext_clicked();
    void on_btnVireloControlAudioHide_clicked();
    void on_btnVireloControlAudioRecord_clicked();
    void on_btnVireloControlAudioMagnifyingGlass_clicked();
    void on_btnVireloControlAudioToggleOutput_toggled(bool checked);
    void on_btnVireloControlAudioIncreaseSpeed_clicked();
    void on_btnVireloControlAudioDecreaseSpeed_clicked();

private:
    // The façade lets go of a bar that another widget holds when it is destroyed itself.
    friend class VireloMultiMediaV1;

    void setOutputIcons(bool headPhones);
    QAbstractButton *buttonOf(enumControlButton button) const;
    // Head-phones to toggle to: none known while the outputs are put off.
    bool headphonesAvailable() const;
    // The toggle as its state asks and the outputs allow, once they are chosen.
    void takeOutputs();
    void changeSpeed(int step);

    Ui::VireloControlAudioV1 *ui;
    // Empty once the façade is gone: a bar another widget took then works without media.
    QPointer<VireloMultiMediaV1> m_owner;
    enumControlType m_type;
    enumControlAudioState m_state = Stopped;
    QBoxLayout::Direction m_direction = QBoxLayout::LeftToRight;
    bool m_speedVisible = false;
    // What the bar's state asks of the output toggle, head-phones or not.
    bool m_toggleOutputEnabled = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VireloControlAudioV1::flagControlButtons)

#endif // VIRELOCONTROLAUDIOV1_H
