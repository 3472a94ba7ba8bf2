#ifndef VIRELODOWNLOADPROGRESSBAR_H
#define VIRELODOWNLOADPROGRESSBAR_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QNetworkReply;
namespace Ui {
class VireloDownloadProgressBar;
}

// Follows one network reply while it transfers: a progress bar, a line with the remaining
// time, the amount transferred and the speed, and a Cancel button that aborts the reply.
// Without a parent it is an application-modal window of its own.
class VireloDownloadProgressBar : public QWidget
{
    Q_OBJECT
public:
    VireloDownloadProgressBar(QNetworkReply *reply, QWidget *parent = nullptr);
    ~VireloDownloadProgressBar() override;

    // Also follows upload reports (true) or only download reports (false); returns true.
    bool setUploadMode(bool upload);
    // Shows the text on the text line.
    void setLabelText(const QString &text);
    // The file name of a "Content-Disposition" header value; empty when it names none.
    static QByteArray fileNameFromContentDisposition(const QByteArray &header);

public slots:
    void slotLogicielDownloadInProgress(qlonglong received, qlonglong total);
    void slotLogicielUploadInProgress(qlonglong sent, qlonglong total);
    // Aborts the reply (when it still exists), marked with the property "vroCancelledByUser",
    // and closes the window.
    void on_VireloDownloadProgressBarBtnCancel_clicked();

protected:
    // Milliseconds since the bar was made, the base of the speed and the remaining time
    // (a test gives a time of its own).
    virtual qint64 elapsedMs() const;

private:

    Ui::VireloDownloadProgressBar *ui;
    // Guarded: the reply belongs to its sender, which may delete it while the bar is shown.
    QPointer<QNetworkReply> m_reply;
    QElapsedTimer m_time;
    int m_totalSize = 0;
};

#endif // VIRELODOWNLOADPROGRESSBAR_H
