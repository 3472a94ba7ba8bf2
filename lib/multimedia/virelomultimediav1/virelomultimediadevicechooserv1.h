#ifndef VIRELOMULTIMEDIADEVICECHOOSERV1_H
#define VIRELOMULTIMEDIADEVICECHOOSERV1_H

#include <QAudioDeviceInfo>
#include <QGroupBox>
#include <QList>
#include <QPointer>

class QRadioButton;
class VireloMultiMediaV1;
namespace Ui {
class VireloMultiMediaDeviceChooserV1;
}

// Lists the audio input (or output) devices present when it is built, one radio button
// each; the picked one becomes the settings' device and goes to an attached façade's viewer.
// The system's default device is picked by itself, and the box then hides unless kept visible.
class VireloMultiMediaDeviceChooserV1 : public QGroupBox
{
    Q_OBJECT
public:
    enum enumDeviceType { vroDeviceInput = 0, vroDeviceOutput = 1 };
    Q_ENUM(enumDeviceType)

    explicit VireloMultiMediaDeviceChooserV1(QWidget *parent = nullptr, int deviceType = vroDeviceInput,
                                             bool keepVisible = false);
    ~VireloMultiMediaDeviceChooserV1() override;

    // The façade whose viewer receives the devices picked from now on.
    void setMultiMedia(VireloMultiMediaV1 *multimedia);
    // Stores the keep-visible flag and shows the box.
    void showChooser(bool keepVisible);

signals:
    // Every toggle of a radio button, with its state and the device name.
    void signalVroDeviceChooseRbChecked(bool checked, QString deviceName);

public slots:
    void slotVroDeviceChooserRbChecked(bool checked);

private:
    void buildList(int deviceType);
    QList<QAudioDeviceInfo> devices() const;

    Ui::VireloMultiMediaDeviceChooserV1 *ui;
    int m_deviceType;
    bool m_keepVisible;
    QList<QRadioButton *> m_radioButtons;
    QPointer<VireloMultiMediaV1> m_multimedia;
};

#endif // VIRELOMULTIMEDIADEVICECHOOSERV1_H
