/*
 * Backs a group box that holds an instruction as editable text plus a sound file, with buttons to
 * reset it, delete its sound and show a sound control bar. The default text and sound are kept
 * apart from the working sound path, so a reset can restore both. The control bar comes from a
 * borrowed façade and moves in and out of this box's frame by reparenting, so its parent widget
 * tells where it sits. The façade may be null, and the public methods test it before use.
 */
#include "vireloinstructionv1.h"
#include "ui_vireloinstructionv1.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

#include "virelocontrolaudiov1.h"
#include "virelomediamedias.h"
#include "virelomultimediav1.h"

VireloInstructionV1::VireloInstructionV1(QWidget *parent, VireloMultiMediaV1 *multimedia)
    : QGroupBox(parent)
    , ui(new Ui::VireloInstructionV1)
    , m_singleInstruction(false)
    , m_multimedia(multimedia)
{
    // No connect call here wires the on_... slots: they follow Qt's naming pattern, which
    // uic-generated code connects inside setupUi. Renaming a slot or its form widget would cut the
    // link without a compile error.
    ui->setupUi(this);
    ui->vroInstructionBtnShowControlAudio->setIcones(
        QStringLiteral(":/vireloinstructionv1/buttons/micro"), QStringLiteral(":/vireloinstructionv1/buttons/microHover"),
        QStringLiteral(":/vireloinstructionv1/buttons/microPressed"),
        QStringLiteral(":/vireloinstructionv1/buttons/microDisabled"));
    ui->vroInstructionBtnDelete->setIcones(
        QStringLiteral(":/vireloinstructionv1/buttons/delete"), QStringLiteral(":/vireloinstructionv1/buttons/deleteHover"),
        QStringLiteral(":/vireloinstructionv1/buttons/deletePressed"),
        QStringLiteral(":/vireloinstructionv1/buttons/deleteDisabled"));
    ui->vroInstructionBtnInitialize->setIcones(QStringLiteral(":/vireloinstructionv1/buttons/initialize"),
                                               QStringLiteral(":/vireloinstructionv1/buttons/initializeHover"),
                                               QStringLiteral(":/vireloinstructionv1/buttons/initializePressed"),
                                               QStringLiteral(":/vireloinstructionv1/buttons/initializeDisabled"));
    ui->vroInstructionBtnShowControlAudio->installEventFilter(this);
    ui->vroInstructionBtnInitialize->installEventFilter(this);
    ui->vroInstructionBtnDelete->installEventFilter(this);
    ui->vroInstructionFrmMultiMedia->installEventFilter(this);
    ui->vroInstructionText->installEventFilter(this);
    // The three buttons start disabled even when a façade is passed in: setMultiMedia enables show
    // and delete, while reset waits for a known sound target or an explicit setter.
    ui->vroInstructionBtnShowControlAudio->setEnabled(false);
    ui->vroInstructionBtnDelete->setEnabled(false);
    ui->vroInstructionBtnInitialize->setEnabled(false);
    ui->vroInstructionCbSingleInstruction->hide();
    // Typed edits and setText calls made by this class both arrive here, so the owner hears of
    // either.
    connect(ui->vroInstructionText, &QTextEdit::textChanged, this,
            &VireloInstructionV1::signalVroInstructionSomethingChanged, Qt::UniqueConnection);
}

VireloInstructionV1::~VireloInstructionV1()
{
    // The façade outlives this box: it keeps a live control bar of its own.
    if (m_multimedia) {
        VireloControlAudioV1 *bar = m_multimedia->getControlAudio();
        if (bar && bar->parentWidget() == ui->vroInstructionFrmMultiMedia) {
            ui->vroInstructionHlFrmMultimedia->removeWidget(bar);
            // Must happen before the base destructor runs, which would delete the bar along with
            // the other children of the frame.
            bar->setParent(nullptr);
            bar->hide();
        }
    }
    // Frees only the struct of pointers; the widgets themselves are deleted as children of this
    // box.
    delete ui;
}

void VireloInstructionV1::setMultiMedia(VireloMultiMediaV1 *multimedia)
{
    m_multimedia = multimedia;
    ui->vroInstructionBtnShowControlAudio->setEnabled(true);
    ui->vroInstructionBtnDelete->setEnabled(true);
}

bool VireloInstructionV1::setInstruction(const QString &text, const QString &directory, const QString &defaultSound,
                                         const QString &fileName)
{
    QString folder = directory;
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    // The defaults are stored even when no façade or directory is available, so a later reset
    // still has its text.
    m_instructionText = text;
    m_defaultSound = defaultSound;
    ui->vroInstructionText->setText(text);
    bool copied = false;
    if (m_multimedia && QDir(folder).exists()) {
        // A null name is replaced by one built from the object name: vroInstructionReading gives
        // readingConsigneSequence.ogg. The removal works on a copy, so the object name stays
        // intact.
        QString name = fileName;
        if (name.isNull())
            name = objectName().remove(QStringLiteral("vroInstruction")).toLower()
                   + QStringLiteral("ConsigneSequence.ogg");
        const QString target = folder + name;
        // QFile::copy refuses to overwrite. An existing sound therefore survives and the result is
        // false, yet the target still becomes the working sound below.
        copied = QFile::copy(defaultSound, target);
        m_instructionSound = target;
        ui->vroInstructionBtnInitialize->setEnabled(true);
    }
    return copied;
}

// Leaves the working sound path and the reset button untouched, unlike the overload that takes a
// directory.
void VireloInstructionV1::setInstruction(const QString &text, const QString &defaultSound)
{
    m_instructionText = text;
    m_defaultSound = defaultSound;
    ui->vroInstructionText->setText(text);
    if (m_multimedia && QFile::exists(defaultSound))
        m_multimedia->vroMultiMediaSetMedia(VireloMediaMedias(QString(), defaultSound, QString()));
}

void VireloInstructionV1::setInstructionText(const QString &text)
{
    ui->vroInstructionText->setText(text);
    emit signalVroInstructionSomethingChanged();
}

QString VireloInstructionV1::instructionHtml() const
{
    return ui->vroInstructionText->toHtml();
}

QString VireloInstructionV1::instructionPlainText() const
{
    return ui->vroInstructionText->toPlainText();
}

// Also replaces the text that a reset returns to, which setInstructionText does not.
void VireloInstructionV1::setDefaultInstruction(const QString &text)
{
    m_instructionText = text;
    ui->vroInstructionText->setText(text);
}

// Precondition: m_multimedia is not null. Both callers test it first.
void VireloInstructionV1::setSingleMedia(const QString &sound)
{
    m_multimedia->vroMultiMediaSetMedia(VireloMediaMedias(QString(), sound, QString()));
}

// The text is always shown, but the sound path is stored only while a façade is attached. The
// defaults do not change.
void VireloInstructionV1::setInstructionTextAndSound(const QString &text, const QString &soundPath)
{
    ui->vroInstructionText->setText(text);
    if (m_multimedia) {
        m_instructionSound = soundPath;
        setSingleMedia(soundPath);
    }
}

// Only stores the path; the façade receives it when the control bar is next shown or the
// instruction is reset.
void VireloInstructionV1::setInstructionSoundPath(const QString &path)
{
    m_instructionSound = path;
}

void VireloInstructionV1::setInstructionChecked(bool checked)
{
    setChecked(checked);
    // Sent even when the checked state was already the same, a case in which toggled stays silent.
    emit signalVroInstructionSomethingChanged();
}

void VireloInstructionV1::hideControlAudio()
{
    if (m_multimedia && m_multimedia->getControlAudio())
        m_multimedia->getControlAudio()->hide();
}

void VireloInstructionV1::setSingleInstruction(bool single)
{
    m_singleInstruction = single;
    ui->vroInstructionCbSingleInstruction->setChecked(single);
}

bool VireloInstructionV1::isSingleInstruction() const
{
    return m_singleInstruction;
}

void VireloInstructionV1::showSingleInstructionCheckBox()
{
    ui->vroInstructionCbSingleInstruction->show();
}

// The button itself is the only store of this state. isEnabled() is also false while a parent is
// disabled, as happens to the children of an unchecked group box.
bool VireloInstructionV1::isDefaultInstructionEnabled() const
{
    return ui->vroInstructionBtnInitialize->isEnabled();
}

void VireloInstructionV1::setDefaultInstructionEnabled(bool enabled)
{
    ui->vroInstructionBtnInitialize->setEnabled(enabled);
}

bool VireloInstructionV1::isDefaultInstructionDisabled() const
{
    return !ui->vroInstructionBtnInitialize->isEnabled();
}

void VireloInstructionV1::setDefaultInstructionDisabled(bool disabled)
{
    ui->vroInstructionBtnInitialize->setEnabled(!disabled);
}

void VireloInstructionV1::on_vroInstructionBtnInitialize_clicked()
{
    if (m_multimedia && QFile::exists(m_defaultSound)) {
        // A copy takes over the permissions of its source, so a sound copied from a read-only
        // default is read-only too, and some platforms refuse to delete such a file.
        QFile::setPermissions(m_instructionSound, QFileDevice::WriteOwner);
        // The old file has to go first, since the copy would fail on an existing target.
        QFile::remove(m_instructionSound);
        QFile::copy(m_defaultSound, m_instructionSound);
        ui->vroInstructionBtnInitialize->setEnabled(true);
    }
    // Runs even when the default sound is missing: the text is reset and the current sound path is
    // kept.
    setInstructionTextAndSound(m_instructionText, m_instructionSound);
    emit signalVroInstructionInitializeSound();
    emit signalVroInstructionSomethingChanged();
}

void VireloInstructionV1::on_vroInstructionBtnDelete_clicked()
{
    if (m_multimedia) {
        // The path is kept after the file is gone, so a reset can copy the default sound back to
        // the same place.
        if (!m_instructionSound.isEmpty())
            QFile::remove(m_instructionSound);
        if (VireloControlAudioV1 *bar = m_multimedia->getControlAudio())
            bar->vroControlAudioSetState(bar->vroControlAudioGetState());
    }
    emit signalVroInstructionSomethingChanged();
}

void VireloInstructionV1::on_vroInstructionBtnShowControlAudio_clicked()
{
    if (m_multimedia) {
        m_multimedia->vroMultiMediaSetTTS(-1);
        VireloControlAudioV1 *bar = m_multimedia->getControlAudio();
        // The bar's parent decides the direction of the toggle: in this frame it is taken out,
        // anywhere else it is brought in.
        if (bar && bar->parentWidget() == ui->vroInstructionFrmMultiMedia) {
            ui->vroInstructionHlFrmMultimedia->removeWidget(bar);
            bar->setParent(nullptr);
            bar->hide();
            emit signalVroInstructionShowControlAudio(false);
        } else if (bar) {
            bar->setParent(ui->vroInstructionFrmMultiMedia);
            setSingleMedia(m_instructionSound);
            ui->vroInstructionHlFrmMultimedia->addWidget(bar);
            // Needed because setParent hides a widget, even one that was visible before.
            bar->show();
            ui->vroInstructionFrmMultiMedia->show();
            emit signalVroInstructionShowControlAudio(true);
        }
    }
    repaint();
}

void VireloInstructionV1::releaseControlAudio()
{
    if (!m_multimedia)
        return;
    VireloControlAudioV1 *bar = m_multimedia->getControlAudio();
    if (bar && bar->parentWidget()) {
        if (QLayout *layout = bar->parentWidget()->layout())
            layout->removeWidget(bar);
        bar->setParent(nullptr);
        bar->hide();
    }
}

void VireloInstructionV1::on_VireloInstructionV1_toggled(bool checked)
{
    ui->vroInstructionText->setVisible(checked);
    if (checked) {
        // The check box reappears only in single-instruction mode, whereas the text and the
        // buttons always return.
        ui->vroInstructionCbSingleInstruction->setVisible(m_singleInstruction);
        ui->vroInstructionFrmButtons->show();
    } else {
        ui->vroInstructionCbSingleInstruction->hide();
        ui->vroInstructionFrmButtons->hide();
        releaseControlAudio();
    }
}

bool VireloInstructionV1::eventFilter(QObject *watched, QEvent *event)
{
    const bool watchedChild = watched == ui->vroInstructionBtnShowControlAudio || watched == ui->vroInstructionBtnInitialize
                              || watched == ui->vroInstructionBtnDelete || watched == ui->vroInstructionFrmMultiMedia
                              || watched == ui->vroInstructionText;
    if (watchedChild && event->type() == QEvent::Enter) {
        if (watched == ui->vroInstructionFrmMultiMedia) {
            // The frame counts as hovered only while the bar is visible; an empty frame is not
            // announced.
            if (m_multimedia && m_multimedia->getControlAudio() && m_multimedia->getControlAudio()->isVisible())
                emit signalVroInstructionObjectHovered(QStringLiteral("vroInstructionFrmMultiMedia"));
        } else {
            emit signalVroInstructionObjectHovered(watched->objectName());
        }
        // Consumes the event, so the watched child does not receive it, even when no signal was
        // sent.
        return true;
    }
    if (watchedChild && event->type() == QEvent::Leave) {
        emit signalVroInstructionObjectLeaved(watched->objectName());
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}
