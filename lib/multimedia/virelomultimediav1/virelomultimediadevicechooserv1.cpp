/*
 * Offers the sound devices of one direction as radio buttons and makes the picked one current.
 * buildList() fills the box from the constructor and checks the system's default device, which
 * runs slotVroDeviceChooserRbChecked() just as a click would. That slot looks the device up again
 * by name, stores it in the shared settings and hands it to the viewer of the attached façade, if
 * there is one.
 */
#include "virelomultimediadevicechooserv1.h"
#include "ui_virelomultimediadevicechooserv1.h"

#include <QRadioButton>

#include "virelomediaviewerinterface.h"
#include "virelomultimediasettingsv1.h"
#include "virelomultimediav1.h"

namespace {
// A type other than vroDeviceOutput counts as input, the same test that buildList() uses for its
// titles and default device.
QAudio::Mode modeOf(int deviceType)
{
    return deviceType == VireloMultiMediaDeviceChooserV1::vroDeviceOutput ? QAudio::AudioOutput : QAudio::AudioInput;
}
} // namespace

VireloMultiMediaDeviceChooserV1::VireloMultiMediaDeviceChooserV1(QWidget *parent, int deviceType, bool keepVisible)
    : QGroupBox(parent)
    , ui(new Ui::VireloMultiMediaDeviceChooserV1)
    , m_deviceType(deviceType)
    , m_keepVisible(keepVisible)
{
    ui->setupUi(this);
    buildList(deviceType);
}

VireloMultiMediaDeviceChooserV1::~VireloMultiMediaDeviceChooserV1()
{
    delete ui;
}

void VireloMultiMediaDeviceChooserV1::setMultiMedia(VireloMultiMediaV1 *multimedia)
{
    m_multimedia = multimedia;
}

void VireloMultiMediaDeviceChooserV1::showChooser(bool keepVisible)
{
    m_keepVisible = keepVisible;
    show();
}

QList<QAudioDeviceInfo> VireloMultiMediaDeviceChooserV1::devices() const
{
    return QAudioDeviceInfo::availableDevices(modeOf(m_deviceType));
}

void VireloMultiMediaDeviceChooserV1::buildList(int deviceType)
{
    m_deviceType = deviceType;
    const bool output = deviceType == vroDeviceOutput;
    setTitle(output ? tr("Choix du périphérique de sortie") : tr("Choix du périphérique d'entrée"));
    const QList<QAudioDeviceInfo> available = devices();
    const QAudioDeviceInfo systemDefaultDevice =
        output ? QAudioDeviceInfo::defaultOutputDevice() : QAudioDeviceInfo::defaultInputDevice();
    const QString kind = output ? tr("de sortie") : tr("d'entrée");

    // The buttons of an earlier run go first, or old devices would stand beside the new ones.
    qDeleteAll(m_radioButtons);
    m_radioButtons.clear();

    if (available.isEmpty()) {
        ui->vroDeviceChooserLblChoose->hide();
        ui->vroDeviceChooserLblWarning->setText(
            tr("Aucun périphérique %1 n'a été détecté pour le son...").arg(kind));
        return;
    }
    ui->vroDeviceChooserLblWarning->setText(
        tr("Attention : aucun périphérique %1 n'a été automatiquement sélectionné pour le son.").arg(kind));
    for (const QAudioDeviceInfo &device : available) {
        QRadioButton *button = new QRadioButton(device.deviceName(), this);
        m_radioButtons.append(button);
        ui->verticalLayout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &VireloMultiMediaDeviceChooserV1::slotVroDeviceChooserRbChecked,
                Qt::UniqueConnection);
        if (device == systemDefaultDevice) {
            ui->vroDeviceChooserLblWarning->setText(
                tr("Le périphérique %1 par défaut été sélectionné pour le son.").arg(kind));
            // This comes after the connect on purpose: the toggle runs the slot at once, so the
            // default device reaches the settings without a click. During construction no façade
            // is attached yet, so no viewer receives it.
            button->setChecked(true);
            if (m_keepVisible) {
                ui->vroDeviceChooserLblWarning->hide();
                ui->vroDeviceChooserLblChoose->hide();
            } else {
                hide();
            }
        }
    }
}

void VireloMultiMediaDeviceChooserV1::slotVroDeviceChooserRbChecked(bool checked)
{
    QRadioButton *button = qobject_cast<QRadioButton *>(sender());
    if (!button)
        return;
    const QString name = button->text();
    // Radio buttons of one parent exclude each other, so picking another one also toggles the
    // former one off. That call changes no device, but it is still signalled below.
    if (checked) {
        const QList<QAudioDeviceInfo> available = devices();
        for (const QAudioDeviceInfo &device : available) {
            // The button keeps just a name, so the device is sought in a fresh list. When two
            // devices share a name the first one listed wins; when the device has gone meanwhile,
            // nothing is stored.
            if (device.deviceName() != name)
                continue;
            QSharedPointer<VireloMultiMediaSettingsV1> settings =
                VireloMultiMediaSettingsV1::vroShared();
            VireloMediaViewerInterface *viewer = m_multimedia ? m_multimedia->getViewer() : nullptr;
            if (m_deviceType == vroDeviceOutput) {
                if (settings)
                    settings->setCurrentOutputDevice(device);
                if (viewer)
                    viewer->vroMediaViewerSetOutputDevice(device);
            } else {
                if (settings)
                    settings->setInputDevice(device);
                if (viewer)
                    viewer->vroMediaViewerSetInputDevice(device);
            }
            break;
        }
    }
    emit signalVroDeviceChooseRbChecked(checked, name);
    if (!m_keepVisible)
        hide();
}
