/*
 * Turns a play or record state into enabled and disabled buttons, and turns clicks into signals.
 * The owner's current media and speech value are read afresh at each state change, so a change of
 * media shows only once a state is applied again. A click does not move the stored state itself:
 * it emits a signal, and the buttons follow when vroControlAudioSetState is next called. The
 * output toggle stands apart from that state and depends on the last request made for it and on a
 * head-phones device being known.
 */
#include "virelocontrolaudiov1.h"
#include "ui_virelocontrolaudiov1.h"

#include "vireloaudiolevelwidgetv1.h"
#include "virelomediamedias.h"
#include "virelomultimediasettingsv1.h"
#include "virelomultimediav1.h"

#include <QFile>

namespace {

// Builds a resource path from a bare picture name: "casque_hover" gives
// ":/controlaudio/casque_hover.png".
QString icon(const QString &name) { return QStringLiteral(":/controlaudio/") + name + QStringLiteral(".png"); }

} // namespace

// setupUi comes before any use of the child widgets, and it also connects the on_..._clicked slots
// by name. The bar starts with its seven play buttons disabled and m_state at Stopped, which is
// applied on the first enabling.
VireloControlAudioV1::VireloControlAudioV1(VireloMultiMediaV1 *owner, enumControlType type)
    : QWidget(nullptr), ui(new Ui::VireloControlAudioV1), m_owner(owner), m_type(type)
{
    setObjectName(QStringLiteral("VireloControlAudioV1"));
    ui->setupUi(this);
    ui->btnVireloControlAudioHide->setEnabled(true);
    ui->btnVireloControlAudioRecord->hide();
    vroControlAudioSetEnabled(false);
    ui->wgVireloControlAudioLevelMeter->hide();
    const QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    if (settings && settings->outputsPutOff())
        connect(settings.data(), &VireloMultiMediaSettingsV1::signalVroOutputsChosen, this,
                &VireloControlAudioV1::takeOutputs);
    // Only the button is disabled here; m_toggleOutputEnabled stays true, so takeOutputs can still
    // enable the toggle when head-phones turn up later.
    if (!headphonesAvailable())
        ui->btnVireloControlAudioToggleOutput->setEnabled(false);
    vroControlAudioSetSpeedVisible(false);
}

VireloControlAudioV1::~VireloControlAudioV1()
{
    // Frees only the structure of pointers; the widgets it names are children of the bar and go
    // with it.
    delete ui;
}

// Expects exactly one flag. A combination such as BtnPlay | BtnStop matches no case and gives
// null, which the state table would dereference.
QAbstractButton *VireloControlAudioV1::buttonOf(enumControlButton button) const
{
    switch (button) {
    case BtnPlay: return ui->btnVireloControlAudioPlay;
    case BtnPause: return ui->btnVireloControlAudioPause;
    case BtnStop: return ui->btnVireloControlAudioStop;
    case BtnRecord: return ui->btnVireloControlAudioRecord;
    case BtnPrevious: return ui->btnVireloControlAudioPrevious;
    case BtnNext: return ui->btnVireloControlAudioNext;
    case BtnMagnifyingGlass: return ui->btnVireloControlAudioMagnifyingGlass;
    case BtnHide: return ui->btnVireloControlAudioHide;
    case BtnToggleOutput: return ui->btnVireloControlAudioToggleOutput;
    }
    return nullptr;
}

bool VireloControlAudioV1::headphonesAvailable() const
{
    const QSharedPointer<VireloMultiMediaSettingsV1> settings = VireloMultiMediaSettingsV1::vroShared();
    // The order matters: the head-phones device is asked for only when the settings exist and the
    // outputs are no longer put off.
    return settings && !settings->outputsPutOff() && !settings->headphonesDevice().isNull();
}

// Combines the remembered request with the outputs now known, so a toggle that was disabled on
// request stays disabled even when head-phones exist.
void VireloControlAudioV1::takeOutputs()
{
    ui->btnVireloControlAudioToggleOutput->setEnabled(m_toggleOutputEnabled && headphonesAvailable());
}

void VireloControlAudioV1::vroControlAudioSetState(enumControlAudioState state)
{
    m_state = state;
    const VireloMediaMedias media = m_owner ? m_owner->vroMultiMediaGetCurrentMedia() : VireloMediaMedias();
    // A speech value of -1 means no speech; without an owner the bar also takes the branch without
    // speech.
    const bool withSpeech = m_owner && m_owner->vroMultiMediaGetTTS() != -1;
    // The table's entries enable the buttons as they stand, except Record, which is offered
    // only with a sound path to record into (an empty one would send the recording to a
    // place of the recorder's choosing).
    auto set = [this](enumControlButton button, bool enabled) {
        if (button == BtnRecord) {
            vroControlAudioSetButtonsEnabled(flagControlButtons(button), enabled);
            return;
        }
        // Enables the button directly, without the sound path test of
        // vroControlAudioSetButtonsEnabled. Speech needs this: Play must be offered in the stopped
        // state even when the media has no sound path.
        buttonOf(button)->setEnabled(enabled);
    };
    auto meter = [this](bool active) { ui->wgVireloControlAudioLevelMeter->slotVireloAudioLevelWidgetSetActivate(active); };

    if (withSpeech) {
        switch (state) {
        case Playing:
            set(BtnPause, true); set(BtnStop, true); set(BtnPlay, false); set(BtnRecord, false); meter(true);
            break;
        case Stopped:
            set(BtnPause, false); set(BtnStop, false); set(BtnPlay, true); set(BtnNext, false);
            set(BtnPrevious, false); set(BtnRecord, true); meter(false);
            break;
        // Next, Previous, Record and the meter keep what the former state gave them.
        case Paused:
            set(BtnPause, false); set(BtnStop, true); set(BtnPlay, true);
            break;
        case Recording:
            break;
        }
        return;
    }
    // The state is already stored at this point, so applying it again once there is media gives
    // the right buttons. The magnifier, hide and output toggle are left alone.
    if (media.vroMediaMediaIsEmpty()) {
        vroControlAudioSetButtonsEnabled(BtnPause | BtnStop | BtnPlay | BtnNext | BtnPrevious | BtnRecord, false);
        meter(false);
        return;
    }
    const bool player = m_type == PlayerType;
    switch (state) {
    case Playing:
        set(BtnPause, true); set(BtnStop, true); set(BtnPlay, false); set(BtnRecord, false); meter(true);
        break;
    case Stopped:
        set(BtnPause, false); set(BtnStop, false); set(BtnPlay, QFile::exists(media.vroMediaMediaGetSound()));
        set(BtnNext, false); set(BtnPrevious, false); set(BtnRecord, true); meter(false);
        break;
    // For a recorder, Play depends on what came before, read from the Record button. Playing and
    // Recording both disable Record, so a pause after either offers Play; a pause straight after
    // Stopped with a sound path finds Record enabled and keeps Play off. Record must therefore not
    // be changed before this test.
    case Paused:
        set(BtnPause, false); set(BtnStop, true);
        if (player)
            set(BtnPlay, true);
        else
            set(BtnPlay, !ui->btnVireloControlAudioRecord->isEnabled());
        break;
    // Only a recorder can pause a recording; for a player type Pause is turned off.
    case Recording:
        set(BtnPause, !player); set(BtnStop, true); set(BtnPlay, false); set(BtnNext, false);
        set(BtnPrevious, false); set(BtnRecord, false); meter(true);
        break;
    }
}

VireloControlAudioV1::enumControlAudioState VireloControlAudioV1::vroControlAudioGetState() const
{
    return m_state;
}

void VireloControlAudioV1::vroControlAudioSetType(enumControlType type)
{
    m_type = type;
    vroControlAudioSetState(Stopped);
}

VireloControlAudioV1::enumControlType VireloControlAudioV1::vroControlAudioGetType() const
{
    return m_type;
}

void VireloControlAudioV1::vroControlAudioSetButtonsVisible(flagControlButtons buttons, bool visible)
{
    if (buttons & BtnPlay) ui->btnVireloControlAudioPlay->setVisible(visible);
    if (buttons & BtnPause) ui->btnVireloControlAudioPause->setVisible(visible);
    if (buttons & BtnStop) ui->btnVireloControlAudioStop->setVisible(visible);
    if (buttons & BtnRecord) ui->btnVireloControlAudioRecord->setVisible(visible);
    if (buttons & BtnPrevious) ui->btnVireloControlAudioPrevious->setVisible(visible);
    if (buttons & BtnNext) ui->btnVireloControlAudioNext->setVisible(visible);
    if (buttons & BtnMagnifyingGlass) ui->btnVireloControlAudioMagnifyingGlass->setVisible(visible);
    if (buttons & BtnHide) ui->btnVireloControlAudioHide->setVisible(visible);
    if (buttons & BtnToggleOutput) ui->btnVireloControlAudioToggleOutput->setVisible(visible);
}

// withSound stays false unless Play or Record is being enabled and an owner exists, so without an
// owner these two cannot be enabled here. With BtnPlay | BtnPause (1 + 2 = 3) and an empty sound
// path, Pause is enabled and Play is not.
void VireloControlAudioV1::vroControlAudioSetButtonsEnabled(flagControlButtons buttons, bool enabled)
{
    bool withSound = false;
    if (enabled && (buttons & (BtnPlay | BtnRecord)) && m_owner)
        withSound = !m_owner->vroMultiMediaGetCurrentMedia().vroMediaMediaGetSound().isEmpty();
    if (buttons & BtnPlay) ui->btnVireloControlAudioPlay->setEnabled(enabled && withSound);
    if (buttons & BtnPause) ui->btnVireloControlAudioPause->setEnabled(enabled);
    if (buttons & BtnStop) ui->btnVireloControlAudioStop->setEnabled(enabled);
    if (buttons & BtnRecord) ui->btnVireloControlAudioRecord->setEnabled(enabled && withSound);
    if (buttons & BtnPrevious) ui->btnVireloControlAudioPrevious->setEnabled(enabled);
    if (buttons & BtnNext) ui->btnVireloControlAudioNext->setEnabled(enabled);
    if (buttons & BtnMagnifyingGlass) ui->btnVireloControlAudioMagnifyingGlass->setEnabled(enabled);
    if (buttons & BtnHide) ui->btnVireloControlAudioHide->setEnabled(enabled);
    if (buttons & BtnToggleOutput) {
        // The request is kept even when no head-phones are known, for takeOutputs to honour later.
        m_toggleOutputEnabled = enabled;
        ui->btnVireloControlAudioToggleOutput->setEnabled(enabled && headphonesAvailable());
    }
}

void VireloControlAudioV1::vroControlAudioSetEnabled(bool enabled)
{
    vroControlAudioSetButtonsEnabled(BtnPlay | BtnPause | BtnStop | BtnRecord | BtnPrevious | BtnNext
                                         | BtnMagnifyingGlass,
                                     enabled);
    // Applied after the general enabling, which it narrows: in Stopped, Next and Previous are
    // turned off again, while in Playing they stay enabled because that case does not touch them.
    // Disabling leaves m_state as it was.
    if (enabled)
        vroControlAudioSetState(m_state);
}

void VireloControlAudioV1::setOutputIcons(bool headPhones)
{
    const QString set = headPhones ? QStringLiteral("casque") : QStringLiteral("hp");
    // The hover picture serves for both the second and the third picture.
    ui->btnVireloControlAudioToggleOutput->setIcones(icon(set), icon(set + QStringLiteral("_hover")),
                                                     icon(set + QStringLiteral("_hover")),
                                                     icon(set + QStringLiteral("_gris")));
}

void VireloControlAudioV1::vroControlAudioSetOutputChecked(bool headPhones)
{
    ui->btnVireloControlAudioToggleOutput->setChecked(headPhones);
    // setChecked emits toggled only when the check changes, so the pictures are set here too for
    // the case where it was already right. When it does change, the toggled slot runs as well and
    // signalVroControlAudioToggleOutput is emitted, just as for a click.
    setOutputIcons(headPhones);
}

VireloAudioLevelWidgetV1 *VireloControlAudioV1::getLevelMeter()
{
    return ui->wgVireloControlAudioLevelMeter;
}

void VireloControlAudioV1::vroControlAudioSetSpeedVisible(bool visible)
{
    m_speedVisible = visible;
    ui->frmSpeed->setVisible(visible);
}

bool VireloControlAudioV1::vroControlAudioIsSpeedVisible() const
{
    // Answers from the stored wish rather than from the frame, whose isVisible would be false
    // whenever the bar itself is hidden.
    return m_speedVisible;
}

QFrame *VireloControlAudioV1::vroControlAudioGetSpeedFrame()
{
    return ui->frmSpeed;
}

void VireloControlAudioV1::vroControlAudioSetSpeed(int speed)
{
    // The label is the only place the speed is kept, and changeSpeed reads it back. No signal is
    // emitted here, so the owner can show a speed without being told of it in return.
    ui->lblVireloControlAudioDisplay->setText(QString::number(speed));
}

bool VireloControlAudioV1::vroControlAudioSetDirection(QBoxLayout::Direction direction)
{
    bool changed = false;
    if (direction != m_direction) {
        ui->horizontalLayout->setDirection(direction);
        ui->frmSpeedLayout->setDirection(direction);
        m_direction = direction;
        changed = true;
    }
    // The owner is resized even when the direction was already the one asked for.
    if (m_owner)
        m_owner->adjustSize();
    return changed;
}

void VireloControlAudioV1::vroControlAudioSetVisible(bool visible)
{
    setVisible(visible);
}

void VireloControlAudioV1::on_btnVireloControlAudioPrevious_clicked() { emit signalVroControlAudioPreviousClicked(); }
void VireloControlAudioV1::on_btnVireloControlAudioPause_clicked() { emit signalVroControlAudioPauseClicked(); }
void VireloControlAudioV1::on_btnVireloControlAudioPlay_clicked() { emit signalVroControlAudioPlayClicked(); }
void VireloControlAudioV1::on_btnVireloControlAudioStop_clicked() { emit signalVroControlAudioStopClicked(); }
void VireloControlAudioV1::on_btnVireloControlAudioNext_clicked() { emit signalVroControlAudioNextClicked(); }
void VireloControlAudioV1::on_btnVireloControlAudioHide_clicked() { emit signalVroControlAudioBtnHideClicked(); }
void VireloControlAudioV1::on_btnVireloControlAudioRecord_clicked() { emit signalVroControlAudioRecordClicked(); }
void VireloControlAudioV1::on_btnVireloControlAudioMagnifyingGlass_clicked()
{
    emit signalVroControlAudioMagnifyingGlassClicked();
}

void VireloControlAudioV1::on_btnVireloControlAudioToggleOutput_toggled(bool checked)
{
    setOutputIcons(checked);
    emit signalVroControlAudioToggleOutput(checked);
}

// Reads the shown speed, adds the step, then shows and announces the result: 90 with a step of 10
// shows 100 and emits 100.
void VireloControlAudioV1::changeSpeed(int step)
{
    // A display that does not read as a number counts as 0.
    const int speed = ui->lblVireloControlAudioDisplay->text().toInt() + step;
    ui->lblVireloControlAudioDisplay->setText(QString::number(speed));
    emit signalVroControlAudioSpeedChanged(speed);
}

void VireloControlAudioV1::on_btnVireloControlAudioIncreaseSpeed_clicked() { changeSpeed(10); }
void VireloControlAudioV1::on_btnVireloControlAudioDecreaseSpeed_clicked() { changeSpeed(-10); }
